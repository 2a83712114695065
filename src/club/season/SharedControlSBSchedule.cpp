/*
 * Plans the league's game days, ranks the clubs and draws up offers of extra matches for the
 * career in UserData::Instance, which the methods share. The pairing of a game day is worked out
 * from its number each time it is asked for, so no fixture list is stored. Places in a pairing are
 * indexes into the league's leagueTeam, where place 0 is the player's own club.
 */
#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/season/MatchOffer.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "club/tables/Team.h"
#include "core/utility/Utility.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void SharedControlSB::RenewLeague(int stageNum) { UserData::Instance->league = MakeRef<League>(stageNum); }

// The circle method: the last club stays in place while the others move on by one each game day.
std::vector<SharedControlSB::Pairing> SharedControlSB::GetLeagueMatchTable(int gameNumber, int size) {
  // The size must be even and at least 2. With 6 clubs the circle is 5, and day 0 gives (1, 0),
  // (2, 4), (3, 3).
  const int circle = size - 1;
  std::vector<Pairing> table;
  for (int k = 0; k < size / 2; ++k)
    table.push_back({(k + 1 + gameNumber) % circle, (circle - k + gameNumber) % circle});
  // With an even size both places of the last pair come out equal, and that club meets the one
  // outside the circle: (3, 3) becomes (3, 5).
  table.back().y = circle;
  return table;
}

bool SharedControlSB::GetCurrentWeekRegularGame(int gameNumber, std::string& homeTeam, std::string& awayTeam) {
  const League& league = *UserData::Instance->league;
  const std::vector<Pairing> table = GetLeagueMatchTable(gameNumber, league.CurrentStage()->teamSize);
  // An even size puts place 0 in some pair each day, so the search result can be read unchecked.
  const Pairing own = *std::ranges::find_if(table, [](Pairing pair) { return pair.x == 0 || pair.y == 0; });
  const bool isHome = gameNumber % 2 == 0;
  (isHome ? homeTeam : awayTeam) = league.leagueTeam.at(0);
  (isHome ? awayTeam : homeTeam) = league.leagueTeam.at(std::max(own.x, own.y));
  return isHome;
}

std::vector<std::string> SharedControlSB::MakeTeamRank() {
  std::vector<std::string> rank = UserData::Instance->league->teamRank;
  // The sort is stable, so clubs level on points keep their earlier order. The league's own
  // teamRank stays as it was until a caller stores the result.
  std::ranges::stable_sort(rank, std::greater(),
                           [](const std::string& id) { return UserData::Instance->GetTeam(id)->leaguePoint; });
  return rank;
}

int SharedControlSB::GetTeamRank(const std::string& teamID) {
  const int place = IndexIn(UserData::Instance->league->teamRank, teamID);
  return place < 0 ? -1 : place + 1;
}

void SharedControlSB::MakeFriendlyGameList() {
  constexpr int kOfferCount = 3;
  UserData& career = *UserData::Instance;
  std::vector<const Team*> others = Team::list;
  std::erase(others, Team::list.at(career.teamNum));
  const std::vector<const Team*> drawn = Utility::ShuffleList(others);
  career.friendlyGameCond.clear();
  // Needs at least three other clubs, or at() throws. The slot also picks the friendly condition.
  for (int slot = 0; slot < kOfferCount; ++slot) {
    career.friendlyGameCond.push_back(MakeGameWithTeamCond(drawn.at(slot)->id, GameType::Friendly, slot));
  }
}

GameWithTeamCond SharedControlSB::MakeGameWithTeamCond(const std::string& oppTeam, GameType gameType, int order) {
  const PrefSoftBall& pref = *PrefSoftBall::Instance;
  switch (gameType) {
    case GameType::Regular: return {oppTeam, pref.regularGameCond};
    case GameType::Friendly: return {oppTeam, pref.friendlyGameCond.at(order)};
    case GameType::Sudden: return {oppTeam, DrawSuddenStakes()};
    default: return {oppTeam, {}};
  }
}

std::string SharedControlSB::GetSuddenFriendlyGame() {
  constexpr int kMostDraws = 100;
  const UserData& career = *UserData::Instance;
  Ref<TeamVal> team = DrawFrom(career.teamDatas);
  // The cap ends the loop even if the player's club is all there is to draw.
  for (int draws = 1; draws < kMostDraws && team == career.MyTeam(); ++draws) team = DrawFrom(career.teamDatas);
  return team->id;
}

bool SharedControlSB::IsAvailableMatchReadyStep() {
  return std::ssize(UserData::Instance->MyTeam()->allPlayer) >= TeamVal::kBatterCount;
}

// Every place must name a player of the club: an open one, and one that names nobody, alike.
bool SharedControlSB::IsAvailableMatchStart() {
  return IsAvailableMatchReadyStep() && UserData::Instance->MyTeam()->IsLineUpWhole();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
