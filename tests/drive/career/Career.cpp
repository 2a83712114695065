#include "tests/drive/career/Career.h"

#include "club/Lists.h"
#include "club/season/GameDays.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTickControl.h"

namespace drive::Career {
namespace {

void SetUpLeagueGame() {
  std::string home, away;
  const bool isHome = SharedControlSB::GetCurrentWeekRegularGame(CurrentLeague().currentGameNum, home, away);
  const GameWithTeamCond offer = SharedControlSB::MakeGameWithTeamCond(isHome ? away : home, GameType::Regular, 0);
  PlayState::Instance->InitState(offer, GameType::Regular, isHome, 0);
}

// The first seed meets the last, and the better seed is at home.
void SetUpPlayoff(GameType type, const std::vector<std::string>& seeds, const GameCond& stakes) {
  const int own = IndexIn(seeds, MyTeam().id);
  if (own < 0) throw Error("the club has not reached that play-off");
  const int other = static_cast<int>(seeds.size()) - 1 - own;
  PlayState::Instance->InitState({seeds.at(other), stakes}, type, own < other, 0);
}

}  // namespace

void SetUpClub() {
  if (std::exchange(UserData::Instance->isTeamInfoSetuped, true)) return;
  SharedControlSB::RenewLeague(0);
  SharedControlSB::MakeFriendlyGameList();
  SharedControlSB::MakePlayerPeopleFromTeam();
}

void JumpToStage(int stageNum) {
  SharedControlSB::RenewLeague(stageNum);
  for (const Ref<TeamVal>& team : UserData::Instance->teamDatas) team->NewSeason();
  Field::Instance->fieldSize = CurrentLeague().CurrentStage()->defaultFieldSize;
  SharedControl::RedrawField();
}

void RunTick() {
  TimeTickControl().AdvanceTick();
  if (TimeTick::GetTickOfDay(TimeTick::Tick()) >= PrefTycoon::Instance->dayEndTick) TimeTickControl::StartNewDay();
}

void RunToNextDay() {
  do {
    RunTick();
  } while (TimeTick::GetTickOfDay(TimeTick::Tick()) != PrefTycoon::Instance->dayStartTick);
}

Ref<HouseVal> PlaceHouse(const std::string& id, HousePos pos) {
  if (!House::Find(id)) throw Error("there is no house " + id);
  Field& field = *Field::Instance;
  const auto lower = std::ranges::find(House::list, id, &House::upgradedHouse);
  const Ref<HouseVal> house =
      lower == House::list.end() ? field.AddNewHouse(id, pos) : field.UpgradeHouse(PlaceHouse((*lower)->id, pos));
  field.UpdateHouseSideBonus();
  return house;
}

void SignSponsor(const std::string& id) {
  if (!Sponsor::Find(id)) throw Error("there is no sponsor " + id);
  const auto contract = MakeRef<SponsorVal>(Sponsor::Find(id));
  contract->ResetRatingReference();
  UserData::Instance->sponsor.push_back(contract);
  std::erase(UserData::Instance->sponsorOfferList, contract->id);
}

GameType NextSeasonGame() { return GameTypeOfDay(CurrentLeague(), CurrentLeague().currentGameNum); }

void SetUpMatch(GameType type) {
  constexpr int kEvenOffer = 1;
  const PrefSoftBall& pref = *PrefSoftBall::Instance;
  PlayState& play = *PlayState::Instance;
  switch (type) {
    case GameType::Regular: return SetUpLeagueGame();
    case GameType::Friendly:
      return play.InitState(UserData::Instance->friendlyGameCond.at(kEvenOffer), type, false, kEvenOffer + 1);
    case GameType::Sudden:
      return play.InitState({SharedControlSB::GetSuddenFriendlyGame(), pref.suddenGameCond.at(0)}, type, true, 0);
    case GameType::SemiFinal: return SetUpPlayoff(type, CurrentLeague().playoffSemiFinalTeamID, pref.playoffGameCond);
    case GameType::Final: return SetUpPlayoff(type, CurrentLeague().playoffFinalTeamID, pref.finalGameCond);
  }
}

void SetScore(int own, int other) {
  PlayState& play = *PlayState::Instance;
  play.scoreboardHomeTeam = {play.myTeamIsHome ? own : other};
  play.scoreboardAwayTeam = {play.myTeamIsHome ? other : own};
  play.onChangeScore.Raise();
}

void SettleNextGame(int own, int other) {
  SetUpMatch(NextSeasonGame());
  SetScore(own, other);
  SharedControlSB::MatchEnd();
}

}  // namespace drive::Career
