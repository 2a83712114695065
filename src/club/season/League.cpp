/*
 * Holds the rules of a season's calendar, its clubs and its play-off seeds. StartOver lays out a
 * season for the current stage, teamRank is then reordered from outside as games are played, and
 * its top clubs become the seeds. The place of an id in a list carries meaning throughout: it is
 * the rank in teamRank and the seed in the play-off lists.
 */
#include "club/season/League.h"

#include <climits>

#include "club/Lists.h"
#include "club/career/UserData.h"
#include "club/season/MatchOffer.h"
#include "club/tables/Stage.h"
#include "club/tables/Team.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kSemiFinalists = 4, kFinalists = 2;

// A career goes up a stage, or tries one again, once a season, and a season is a year of the clock.
bool IsReachableSeason(const League&, const int& count) {
  // The clock's ticks divided by the length of a year give the seasons that can have passed; max
  // keeps a year length of 0 from dividing by zero.
  return count >= 0 && count <= UserData::LatestTick() / std::max(PrefTycoon::Instance->tickPerYear, 1);
}

bool IsKnownClub(const League&, const std::string& id) { return Team::Find(id) != nullptr; }

}  // namespace

void League::Describe(TypeBuilder<League>& type) {
  using T = League;
  type.Field<&T::stageNum>().Within<IsReachableSeason>("a stage that a career can reach");
  type.Field<&T::tryNum>().Within<IsReachableSeason>("a count of seasons that a career can reach");
  // Its bound is the season's, which UserData declares: a career of an older version may have had more days.
  type.Field<&T::currentGameNum>();
  type.Field<&T::playoffGameNum>().Range(0, INT_MAX);
  type.Field<&T::playoffSemiFinalTeamID>().Within<IsKnownClub>("a club of the table").SavedAsArray();
  type.Field<&T::playoffFinalTeamID>().Within<IsKnownClub>("a club of the table").SavedAsArray();
  type.Field<&T::teamRank>().Within<IsKnownClub>("a club of the table").SavedAsArray();
  type.Field<&T::leagueTeam>().Within<IsKnownClub>("a club of the table").SavedAsArray();
  type.Fields<&T::seasonTotalRevenue, &T::winLoseList>();
}

// StartOver reads the user's club from UserData and the club count from the stage, so both must be
// in place before a League is made this way.
League::League(int num) : stageNum(num) { StartOver(); }

// Leaves stageNum and tryNum alone; whoever changes the stage must do so before this call, because
// the number of clubs comes from it.
void League::StartOver() {
  playoffSemiFinalTeamID.clear();
  playoffFinalTeamID.clear();
  seasonTotalRevenue = 0;
  currentGameNum = 0;
  MakeTeam(UserData::Instance->teamNum, CurrentStage()->teamSize);
  winLoseList.clear();
}

const Stage* League::CurrentStage() const { return Stage::GetStage(stageNum); }

int League::PlayoffClubCount() const { return HasSemiFinal() ? kSemiFinalists : kFinalists; }

// regularGameSize includes the play-off days: 12 means 11 league games at stage 0 and 10 at later
// stages.
int League::LeagueGameCount() const { return CurrentStage()->regularGameSize - (HasSemiFinal() ? 2 : 1); }

void League::MakeTeam(int teamNum, int size) {
  teamRank = {Team::list.at(teamNum)->id};
  // For teamNum 2 and size 4 the rows come out as 2, 0, 1, 3. Only the size ends the loop, so the
  // table needs at least that many clubs.
  for (int row = 0; std::ssize(teamRank) < size; ++row) {
    if (row != teamNum) teamRank.push_back(Team::list.at(row)->id);
  }
  leagueTeam = teamRank;
}

void League::RankerToPlayoffSemiFinal() {
  playoffSemiFinalTeamID = teamRank;
  // Keeps the top four in rank order, which makes the index the seed. The ranking must therefore
  // be up to date before the call.
  playoffSemiFinalTeamID.resize(kSemiFinalists);
}

int League::GetSemiFinalBlock(const std::string& id) const {
  const int seed = IndexIn(playoffSemiFinalTeamID, id);
  // The better seed of a pair names its block: seed 3 meets 0, so min is 0 and the block 0; seeds
  // 1 and 2 give 1. A club outside the seeds gets 1 as well.
  return seed >= 0 && std::min(seed, PlayoffOpponentIndex(seed, kSemiFinalists)) == 0 ? 0 : 1;
}

void League::MakePlayOffFinal(const std::string& team1, const std::string& team2) {
  playoffFinalTeamID = {team1, team2};
}

int League::GetPlayerRank() const { return IndexIn(teamRank, UserData::Instance->MyTeam()->id); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
