/*
 * Carries a finished match through the career and, when it was the season's last, opens the next
 * season. MatchEnd runs the MatchResult steps, stores the event for leaving the result screens,
 * counts the day and saves. BranchMatchEnd later sends that stored event, since by then the league
 * may already have been reset.
 */
#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/season/MatchResult.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "club/tables/Stage.h"
#include "core/fsm/FsmEntity.h"
#include "economy/ads/RewardAds.h"
#include "engine/reflect/Cloner.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void CountGameDay(League& league, GameType type) {
  if (IsEventMatch(type)) return;
  ++league.currentGameNum;
  // Tested after the increment, so the number is that of games played: with an interval of 3, day
  // 2 pays. Play-off days advance the count but pay nothing here.
  if (type == GameType::Regular && league.currentGameNum % Const::regularMatchGetRewardInterval == 0) {
    Wallet::Instance->AddCredit(CostType::CashPoint, Const::regularMatchGemReward);
  }
}

void CloseSeason(const League& league) {
  ++SaveSlotData::Instance->totalSeasonCompleteCount;
  // Rank 0 is the champion. The rank and the stage's reward are those of the season just played,
  // so this must come before NewSeason.
  if (league.GetPlayerRank() != 0) return;
  ++SaveSlotData::Instance->totalSeasonWinCount;
  Wallet::Instance->AddCredit(CostType::CashPoint, league.CurrentStage()->winRewardGem);
}

TycoonStateSB::OldSeasonData SummariseSeason(const UserData& career) {
  const TeamVal& team = *career.MyTeam();
  std::vector<int> points;
  for (const std::string& id : career.league->teamRank) points.push_back(career.GetTeam(id)->leaguePoint);
  // The league is cloned because StartOver is about to reset the original. The points follow the
  // order of teamRank, so entry i belongs to the club ranked i.
  return {Clone(career.league),  career.league->CurrentStage()->winRewardGem,
          team.GetMVPPlayer(),   team.GetBestHitter(),
          team.GetBestPitcher(), points};
}

// Land that the club has paid for stays.
void GrowTown(FieldSize& size, FieldSize least) {
  // Each side is compared by itself, so a side already wider than the stage asks for keeps its
  // size.
  size = {std::max(size.left, least.left), std::max(size.right, least.right), std::max(size.forward, least.forward)};
}

}  // namespace

void SharedControlSB::MatchEnd() {
  UserData& career = *UserData::Instance;
  MatchResult result(*PlayState::Instance, career);
  result.CountGame();
  result.PayStakes();
  result.KeepPlayerRecords();
  result.GrowStarters();
  const bool isSeasonOver = result.UpdateLeague();
  result.PostNews();
  // Has to stand after UpdateLeague, which sets the seeds, and before CountGameDay and NewSeason,
  // which move the day on and clear those seeds.
  MakeMatchEndBranchType();
  CountGameDay(*career.league, PlayState::Instance->gameType);
  if (isSeasonOver) {
    CloseSeason(*career.league);
    NewSeason();
  }
  Instance->SaveTycoonGame();
}

void SharedControlSB::MakeMatchEndBranchType() {
  constexpr const char* kShownOnSeasonScreen[] = {"SUCCESS_PLAYOFF", "SUCCESS_PLAYOFF_FINAL", "FAILED_PLAYOFF_WIN"};
  // A second MatchResult is cheap here: constructing it only reads the match, and BranchEvent
  // changes nothing.
  const std::string event = MatchResult(*PlayState::Instance, *UserData::Instance).BranchEvent();
  if (Holds(kShownOnSeasonScreen, event)) Flag::Instance->SetFlag(Const::calendarCheck, 1);
  TycoonStateSB::matchEndBranchType = event;
}

void SharedControlSB::BranchMatchEnd() {
  isPlayGame = false;
  FsmEntity::SendEvent(TycoonStateSB::matchEndBranchType);
}

// Pays the win reward's first amount once more. The flag then makes MatchEndShowInter skip the
// interstitial.
void SharedControlSB::MatchEndRewardAds() {
  isShowVedio = true;
  Wallet::Instance->AddCredit(CostType::Point,
                              PlayState::Instance->currentGameCond.cond.winReward->rewardCredit01._cost);
  GameCoreState::Instance->SaveUserData();
}

void SharedControlSB::MatchEndShowInter() {
  if (!isShowVedio) RewardAds::ShowInterstitial();
}

void SharedControlSB::NewSeason() {
  UserData& career = *UserData::Instance;
  League& league = *career.league;
  // Taken first, while ranks, points and the stage are still those of the old season.
  TycoonStateSB::oldSeasonData = SummariseSeason(career);

  // The number of promoted clubs depends on the stage, two at stage 0 and four later, so it is
  // read before stageNum goes up.
  openNewSeason = league.GetPlayerRank() < league.PlayoffClubCount();
  openRetrySeason = !openNewSeason;
  league.tryNum = openNewSeason ? 0 : league.tryNum + 1;
  if (openNewSeason) ++league.stageNum;

  career.NewTeam();
  for (const Ref<TeamVal>& team : career.teamDatas) team->NewSeason();
  league.StartOver();
  // StartOver has not touched stageNum, so this is the new stage's size after a promotion and the
  // same one on a retry.
  GrowTown(career.field->fieldSize, league.CurrentStage()->defaultFieldSize);

  // Jumps to the start of the next year: with a year of 360 ticks, tick 400 goes to 720. The next
  // sudden match is worked out from the new tick and must follow.
  TimeTick::SetTick(TimeTick::GetCurrentYearStartTick(TimeTick::Tick()) + PrefTycoon::Instance->tickPerYear);
  career.nextSuddenEventMatch = Instance->GetNextSuddenMatchTick(TimeTick::Tick());
  career.sponsor.clear();
  TycoonStateSB::Instance->ClearMessage();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
