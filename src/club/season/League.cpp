#include "club/season/League.h"

#include "club/Lists.h"
#include "club/career/UserData.h"
#include "club/season/MatchOffer.h"
#include "club/tables/Stage.h"
#include "club/tables/Team.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kSemiFinalists = 4, kFinalists = 2;

}  // namespace

void League::Describe(TypeBuilder<League>& type) {
  using T = League;
  type.Fields<&T::stageNum, &T::tryNum, &T::currentGameNum, &T::playoffGameNum>();
  type.Field<&T::playoffSemiFinalTeamID>().SavedAsArray();
  type.Field<&T::playoffFinalTeamID>().SavedAsArray();
  type.Field<&T::teamRank>().SavedAsArray();
  type.Field<&T::leagueTeam>().SavedAsArray();
  type.Fields<&T::seasonTotalRevenue, &T::winLoseList>();
}

League::League(int num) : stageNum(num) { StartOver(); }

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

int League::LeagueGameCount() const { return CurrentStage()->regularGameSize - (HasSemiFinal() ? 2 : 1); }

void League::MakeTeam(int teamNum, int size) {
  teamRank = {Team::list.at(teamNum)->id};
  for (int row = 0; std::ssize(teamRank) < size; ++row) {
    if (row != teamNum) teamRank.push_back(Team::list.at(row)->id);
  }
  leagueTeam = teamRank;
}

void League::RankerToPlayoffSemiFinal() {
  playoffSemiFinalTeamID = teamRank;
  playoffSemiFinalTeamID.resize(kSemiFinalists);
}

int League::GetSemiFinalBlock(const std::string& id) const {
  const int seed = IndexIn(playoffSemiFinalTeamID, id);
  return seed >= 0 && std::min(seed, PlayoffOpponentIndex(seed, kSemiFinalists)) == 0 ? 0 : 1;
}

void League::MakePlayOffFinal(const std::string& team1, const std::string& team2) {
  playoffFinalTeamID = {team1, team2};
}

int League::GetPlayerRank() const { return IndexIn(teamRank, UserData::Instance->MyTeam()->id); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
