/*
 * Keeps a club's line-up as uids in four places that must agree: the pitcher, the defense slots,
 * the batting order and the benches DH and DP. Moves by hand go through PlayerToEntryList and
 * PlayerToStandbyList, which take a player off one side as they put him on the other. AutoPosition
 * fills the line-up by position and usefulness, while AutoArrangement goes by the order of the two
 * maps. An empty pitcher or defense place holds kNoPlayer, whereas batting closes up when someone
 * leaves.
 */
#include <array>

#include "club/Lists.h"
#include "club/roster/team/TeamVal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using Assignment = std::array<Ref<Player>, kPositionCount>;

// Takes the most useful candidate, of one position or of any, out of the list. The first wins a tie.
Ref<Player> TakeBest(PlayerList& candidates, std::optional<PlayerPositionType> position) {
  // Stays null when no candidate fits; the erase below then finds nothing to remove.
  Ref<Player> best;
  for (const Ref<Player>& player : candidates) {
    if (position && player->stats->position != *position) continue;
    if (!best || player->stats->GetSumAllUsefulStats() > best->stats->GetSumAllUsefulStats()) best = player;
  }
  std::erase(candidates, best);
  return best;
}

// Specialists first; whoever is left fills the gaps.
Assignment AssignPositions(PlayerList candidates) {
  // The list came by value, so taking players out of it leaves the club's own roster whole. A
  // player is taken out as he is placed and cannot fill two positions.
  Assignment placed;
  for (int position = 0; position < kPositionCount; ++position) {
    placed[position] = TakeBest(candidates, static_cast<PlayerPositionType>(position));
  }
  for (Ref<Player>& player : placed) {
    // The empty position lets anyone left play here. This has to wait until all specialists are
    // placed, or a gap could swallow the specialist of a later position.
    if (!player) player = TakeBest(candidates, {});
  }
  return placed;
}

int UidOf(const Ref<Player>& player) { return player ? player->uid : TeamVal::kNoPlayer; }

std::vector<int> KeysOf(const OrderedMap<int, Ref<Player>>& players) {
  std::vector<int> uids;
  for (const auto& [uid, player] : players) uids.push_back(uid);
  return uids;
}

}  // namespace

void TeamVal::AddPlayer(const Ref<Player>& player, bool toEntry) {
  // Both list methods below ignore a player whom HasPlayer does not find, so he has to join
  // allPlayer first.
  allPlayer.push_back(player);
  (player->stats->IsPitcher() ? pitcherDic : hitterDic).Set(player->uid, player);
  if (toEntry) {
    PlayerToEntryList(player);
  } else {
    PlayerToStandbyList(player);
  }
}

void TeamVal::PlayerToStandbyList(const Ref<Player>& player) {
  if (!HasPlayer(player)) return;
  // The check keeps a uid from standing on a bench twice when the player is already there.
  if (!IsOnBench(player->uid)) (player->stats->IsPitcher() ? DP : DH).push_back(player->uid);
  RemoveFromLineUp(player->uid);
}

// Puts the player wherever there is room and answers whether he got any place. With the pitcher's
// place empty, a pitcher takes it; a hitter takes it only when no defense slot is free. A pitcher
// who finds it taken goes into the field like a hitter.
bool TeamVal::PlayerToEntryList(const Ref<Player>& player) {
  if (!HasPlayer(player)) return false;
  const int uid = player->uid;
  RemoveFromBenches(uid);

  const auto freeSlot = std::ranges::find(defense, kNoPlayer);
  const bool canField = freeSlot != defense.end();
  const bool pitches = pitcher == kNoPlayer && (player->stats->IsPitcher() || !canField);
  if (pitches) {
    pitcher = uid;
  } else if (canField) {
    *freeSlot = uid;
  }

  // The pitcher is left out of the order here; others join at its end until it holds kBatterCount,
  // and Holds keeps a uid from batting twice.
  const bool bats = uid != pitcher && std::ssize(batting) < kBatterCount && !Holds(batting, uid);
  if (bats) batting.push_back(uid);
  return pitches || canField || bats;
}

// Takes its own reference, because one that pointed into allPlayer or a map would change or vanish
// while the removals below still need it.
void TeamVal::RetirementPlayer(Ref<Player> player) {
  if (!HasPlayer(player)) return;
  RemoveFromLineUp(player->uid);
  RemoveFromBenches(player->uid);
  hitterDic.Remove(player->uid);
  pitcherDic.Remove(player->uid);
  std::erase(allPlayer, player);
}

void TeamVal::RemovePlayerFromDefense(const Ref<Player>& player) {
  if (pitcher == player->uid) {
    pitcher = kNoPlayer;
  } else {
    // The slot is emptied and not erased, since its index is the fielding position. The batting
    // order is left alone.
    std::ranges::replace(defense, player->uid, kNoPlayer);
  }
}

void TeamVal::RemovePlayerFromOffense(const Ref<Player>& player) { std::erase(batting, player->uid); }

bool TeamVal::IsLineUpWhole() const {
  // A uid must lead to a player of the club, so an id left over from someone who has gone counts
  // as a gap too.
  const auto names = [this](int uid) { return GetPlayerFromUID(uid) != nullptr; };
  return names(pitcher) && std::ssize(defense) == kFielderCount && std::ranges::all_of(defense, names) &&
         std::ssize(batting) >= kBatterCount && std::ranges::all_of(batting, names);
}

// Position 0 becomes the pitcher, position n the defense slot n - 1, and the last position only
// bats. If nobody is left for that last one, the pitcher bats in his stead.
void TeamVal::AutoPosition() {
  const Assignment placed = AssignPositions(allPlayer);
  for (const Ref<Player>& player : placed) RemoveFromBenches(UidOf(player));

  pitcher = UidOf(placed.front());
  // The slots are written with at(), so the row must have its full length first.
  defense.resize(kFielderCount, kNoPlayer);
  for (int slot = 0; slot < kFielderCount; ++slot) defense.at(slot) = UidOf(placed[slot + 1]);
  batting = defense;
  batting.push_back(placed.back() ? placed.back()->uid : pitcher);
  AutoBatterOrder();
}

// Sorts by main stats, best first, then moves the best to fourth place: A B C D E becomes B C D A
// E. With only three batters he goes last, B C A. Equal batters keep their earlier order, as the
// sort is stable.
void TeamVal::AutoBatterOrder() {
  constexpr size_t kCleanUpPlace = 4;
  PlayerList batters = PlayersOf(batting);
  std::ranges::stable_sort(batters, std::greater(),
                           [](const Ref<Player>& batter) { return batter->stats->GetSumMainStats(0); });
  if (!batters.empty()) {
    std::rotate(batters.begin(), batters.begin() + 1, batters.begin() + std::min(kCleanUpPlace, batters.size()));
  }
  batting.clear();
  for (const Ref<Player>& batter : batters) batting.push_back(batter->uid);
}

void TeamVal::AutoArrangement() {
  const std::vector<int> hitters = KeysOf(hitterDic);
  const std::vector<int> pitchers = KeysOf(pitcherDic);
  // Capped at the number of hitters, so a short roster puts them all in the order and leaves DH
  // empty.
  const auto benchStart = hitters.begin() + std::min<size_t>(kBatterCount, hitters.size());
  batting.assign(hitters.begin(), benchStart);
  DH.assign(benchStart, hitters.end());
  defense = batting;
  // Cuts the copied order to the number of slots, or pads it with kNoPlayer when there are too few
  // hitters.
  defense.resize(kFielderCount, kNoPlayer);
  pitcher = pitchers.empty() ? kNoPlayer : pitchers.front();
  DP = pitchers;
  std::erase(DP, pitcher);
}

bool TeamVal::HasPlayer(const Ref<Player>& player) const { return Holds(allPlayer, player); }

bool TeamVal::IsOnBench(int uid) const { return Holds(DH, uid) || Holds(DP, uid); }

void TeamVal::RemoveFromBenches(int uid) {
  std::erase(DH, uid);
  std::erase(DP, uid);
}

void TeamVal::RemoveFromLineUp(int uid) {
  if (pitcher == uid) pitcher = kNoPlayer;
  // Defense keeps its length so that the other fielders stay in position; in batting, those behind
  // the removed player move up.
  std::ranges::replace(defense, uid, kNoPlayer);
  std::erase(batting, uid);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
