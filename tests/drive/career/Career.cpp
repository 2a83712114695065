/*
 * Works straight on the shared data of the career, the field, the clock and the match, and calls
 * the game's own rules on it, so that data must exist before a call. A match is set up first, then
 * scored, then ended, as SettleNextGame does in one go.
 */
#include "tests/drive/career/Career.h"

#include "club/Lists.h"
#include "club/season/GameDays.h"
#include "club/season/MatchOffer.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTickControl.h"

namespace drive::Career {
void SetUpClub() {
  // Sets the mark and reads the old one at once, so a second call leaves the league as it is.
  if (std::exchange(UserData::Instance->isTeamInfoSetuped, true)) return;
  SharedControlSB::RenewLeague(0);
  SharedControlSB::MakeFriendlyGameList();
  SharedControlSB::MakePlayerPeopleFromTeam();
}

void JumpToStage(int stageNum) {
  SharedControlSB::RenewLeague(stageNum);
  for (const Ref<TeamVal>& team : UserData::Instance->teamDatas) team->NewSeason();
  // Needs the renewed league, whose stage gives the size.
  Field::Instance->fieldSize = CurrentLeague().CurrentStage()->defaultFieldSize;
  SharedControl::RedrawField();
}

void RunTick() {
  TimeTickControl().AdvanceTick();
  if (TimeTick::GetTickOfDay(TimeTick::Tick()) >= PrefTycoon::Instance->dayEndTick) TimeTickControl::StartNewDay();
}

void RunToNextDay() {
  // Steps before it looks, so a call at a day's start runs through that day and does not return at
  // once.
  do {
    RunTick();
  } while (TimeTick::GetTickOfDay(TimeTick::Tick()) != PrefTycoon::Instance->dayStartTick);
}

Ref<HouseVal> PlaceHouse(const std::string& id, HousePos pos) {
  if (!House::Find(id)) throw Error("there is no house " + id);
  Field& field = *Field::Instance;
  // Looks for the house that upgrades to this one. A third grade thus places the second, which
  // places the first, and each is upgraded on the way back.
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
  const League& league = CurrentLeague();
  const auto& seeds = type == GameType::Final ? league.playoffFinalTeamID : league.playoffSemiFinalTeamID;
  if (IsPlayoff(type) && MyPlayoffSeed(seeds) < 0) throw Error("the club has not reached that play-off");
  SoftBall::SetUpMatch(type == GameType::Friendly ? FriendlyMatchOffer(kEvenOffer) : SeasonMatchOffer(type));
}

void SetScore(int own, int other) {
  PlayState& play = *PlayState::Instance;
  // Replaces all the innings by one: 5 own runs against 3, for a visiting club, give {3} at home
  // and {5} away.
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
