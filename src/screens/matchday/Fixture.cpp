#include "screens/matchday/Fixture.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "club/season/GameDays.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "screens/comparison/MenuTeamDiff.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

const Ref<TeamVal>& MyTeam() { return UserData::Instance->MyTeam(); }

// Power, control and agility. A league game weighs them against the other club's pitcher.
Vec3 StrengthOf(const TeamVal& club, const TeamVal& other, GameType type) {
  if (IsPlayoff(type)) return {club.GetAveragePow(0), club.GetAverageCtr(0), club.GetAverageAgi(0)};
  return Vec3(club.GetSumPowToOther(other.GetPitcher()), club.GetSumCtrToOther(other.GetPitcher()),
              club.GetSumAgiToOther(nullptr));
}

}  // namespace

GameType Fixture::NextSeasonType() {
  return GameTypeOfDay(*UserData::Instance->league, UserData::Instance->league->currentGameNum);
}

int Fixture::MyTeamIndex(const std::vector<std::string>& seeds) { return IndexIn(seeds, MyTeam()->id); }

int Fixture::OpponentIndex(int myTeamIndex, int seedCount) { return myTeamIndex < 0 ? 0 : seedCount - 1 - myTeamIndex; }

Fixture Fixture::Against(GameType type, GameWithTeamCond cond, bool isHome) {
  Ref<TeamVal> rival = UserData::Instance->GetTeam(cond.teamID);
  return {type, std::move(cond), isHome, std::move(rival)};
}

// The better seed is at home.
Fixture Fixture::OfPlayoff(GameType type, const std::vector<std::string>& seeds, const GameCond& stakes) {
  const int myTeamIndex = MyTeamIndex(seeds);
  const int oppIndex = OpponentIndex(myTeamIndex, std::ssize(seeds));
  return Against(type, {seeds.at(oppIndex), stakes}, myTeamIndex >= 0 && myTeamIndex < oppIndex);
}

Fixture Fixture::OfSeason(GameType type) {
  const League& league = *UserData::Instance->league;
  const PrefSoftBall& pref = *PrefSoftBall::Instance;
  if (type == GameType::SemiFinal) return OfPlayoff(type, league.playoffSemiFinalTeamID, pref.playoffGameCond);
  if (type == GameType::Final) return OfPlayoff(type, league.playoffFinalTeamID, pref.finalGameCond);
  std::string home, away;
  const bool isHome = SharedControlSB::GetCurrentWeekRegularGame(league.currentGameNum, home, away);
  return Against(type, {isHome ? away : home, pref.regularGameCond}, isHome);
}

Fixture Fixture::DrawSudden() {
  return Against(GameType::Sudden,
                 {SharedControlSB::GetSuddenFriendlyGame(), DrawFrom(PrefSoftBall::Instance->suddenGameCond)}, true);
}

Ref<TeamVal> Fixture::HomeTeam() const { return myteamIsHome ? MyTeam() : rivalTeam; }

Ref<TeamVal> Fixture::AwayTeam() const { return myteamIsHome ? rivalTeam : MyTeam(); }

std::string Fixture::Forecast() const {
  return SharedControlSB::GetTeamMatchExpertRation(MyTeam()->id, gameCond.teamID, 0);
}

std::string Fixture::CoinRewardText() const {
  return Format("{0} <sprite=\"points\" name=coins>{1:n0}", Localization::Get("winReward"),
                gameCond.cond.winReward->rewardCredit01._cost);
}

std::string Fixture::FullRewardText() const { return gameCond.cond.winReward->ToString(1, false, true); }

void Fixture::ShowShares(Handle<Node> power, Handle<Node> control, Handle<Node> agility) const {
  const Vec3 own = StrengthOf(*MyTeam(), *rivalTeam, gameType), other = StrengthOf(*rivalTeam, *MyTeam(), gameType);
  int ability = 0;
  for (const Handle<Node> bar : {power, control, agility}) {
    ShowShare(bar, own[ability], other[ability]);
    bar->Parent()->SetLocalScale({myteamIsHome ? 1 : -1, 1, 1});
    ++ability;
  }
}

void Fixture::Compare() const { MenuTeamDiff::ShowFixture(rivalTeam, myteamIsHome); }

void Fixture::Accept() const {
  PlayState::Instance->InitState(gameCond, gameType, myteamIsHome, 0);
  FsmEntity::SendEvent("READY");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
