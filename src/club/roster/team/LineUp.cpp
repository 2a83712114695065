/*
 * Edits the pitcher, defense and batting order of a TeamVal in place. The designated hitter has no
 * field of his own: he is the first batter without a fielding place, so putting a player there
 * means adding him to the batting order.
 */
#include "club/roster/team/LineUp.h"

#include "club/Lists.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

Ref<Player> LineUp::At(int place) const { return team_.GetPlayerFromUID(UidAt(place)); }

int LineUp::UidAt(int place) const {
  if (IsFielder(place)) return team_.defense.at(place - 1);
  return place == kPitcher ? team_.pitcher : team_.DesignedHitter();
}

void LineUp::Swap(int place, int otherPlace) {
  // The new pitcher comes first, since he makes room in the batting order.
  const auto [first, second] = std::minmax(place, otherPlace);
  // Both uids are read before any write, since Put changes the very lists that UidAt reads.
  const int toFirst = UidAt(second);
  const int toSecond = UidAt(first);
  Put(toFirst, first);
  Put(toSecond, second);
  if (first != kPitcher) AddBatter(toFirst);
  AddBatter(toSecond);
  // A pitcher who was also the designated hitter may just have gone into the field; he then stops
  // pitching.
  if (Holds(team_.defense, team_.pitcher)) team_.pitcher = TeamVal::kNoPlayer;
}

void LineUp::MoveToFreePlace(const Ref<Player>& player, int place) {
  team_.RemovePlayerFromDefense(player);
  Put(player->uid, place);
  if (place == kDesignatedHitter) AddBatter(player->uid);
}

void LineUp::Substitute(const Ref<Player>& substitute, int place) {
  const int leaving = UidAt(place);
  std::vector<int>& order = team_.batting;
  const auto turn = std::ranges::find(order, leaving);
  // Done before AddBatter, which then finds him in the order and adds no second turn.
  if (leaving != TeamVal::kNoPlayer && turn != order.end()) *turn = substitute->uid;
  Put(substitute->uid, place);
  if (place != kPitcher) AddBatter(substitute->uid);
}

void LineUp::MoveBatter(int from, int to) {
  std::vector<int>& order = team_.batting;
  const int uid = order.at(from);
  order.erase(order.begin() + from);
  // The place counts after the removal, so in an order of nine the limit turns 9 into 8, the end.
  order.insert(order.begin() + std::min<int>(to, order.size()), uid);
}

void LineUp::Put(int uid, int place) {
  if (IsFielder(place)) team_.defense.at(place - 1) = uid;
  if (place != kPitcher) return;
  team_.pitcher = uid;
  std::erase(team_.batting, uid);
}

void LineUp::AddBatter(int uid) {
  if (std::ssize(team_.batting) < TeamVal::kBatterCount && !Holds(team_.batting, uid)) team_.batting.push_back(uid);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
