/*
 * Fills the season screen from the player's current league when it opens, and turns its two
 * buttons into a match event and a club comparison. Opening also keeps the next opponent, which
 * the comparison button uses later. The kind of match is looked up again when the play button is
 * pressed.
 */
#include "screens/season/MenuSeasonInfo.h"

#include "club/career/UserData.h"
#include "club/tables/Const.h"
#include "club/tables/Stage.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"
#include "screens/club/hub/MenuTeamRank.h"
#include "screens/comparison/MenuTeamDiff.h"
#include "screens/matchday/Fixture.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuSeasonInfo::Describe(TypeBuilder<MenuSeasonInfo>& type) {
  using T = MenuSeasonInfo;
  type.Base<MenuImmediatly>();
  type.Fields<&T::rankSlots, &T::tLeagueName, &T::stageNum, &T::tRank, &T::tFinalWinReward, &T::tipMsg, &T::semiFinal,
              &T::final, &T::pSemiFinal, &T::pFinal, &T::nextMatchTeamImg, &T::nextMatchTeamName>();
  type.OptionalFields<&T::tRemainMatch>();
  type.Methods<&T::OnButtonRegularGame, &T::OnButtonShowNextMatch, &T::RegularMatch>();
}

void MenuSeasonInfo::Opening() {
  MenuImmediatly::Opening();
  const League& league = *UserData::Instance->league;
  tLeagueName->SetText(Stage::GetLeagueName(league.stageNum));
  // Stage and rank count from zero in the data, so stage 0 and rank 0 both appear as 1.
  stageNum->SetText(std::to_string(league.stageNum + 1));
  tRank->SetText(std::to_string(league.GetPlayerRank() + 1));
  UITeamRankSlot::ShowLeague(rankSlots);
  ShowRounds(league);
  // Kept in a member so that OnButtonShowNextMatch compares with the same club that is shown here.
  nextMatchTeam = Fixture::OfSeason(Fixture::NextSeasonType()).rivalTeam;
  ShowClub(nextMatchTeam->id, nextMatchTeamImg, nullptr, nextMatchTeamName);
  // Opening this screen is what clears the calendar flag here.
  Flag::Instance->SetFlag(Const::calendarCheck, 0);
}

void MenuSeasonInfo::ShowRounds(const League& league) {
  tFinalWinReward->SetText(
      Format("{0}<sprite=\"points\" name=bucks>{1}", Localization::Get("reward"), league.CurrentStage()->winRewardGem));
  semiFinal->SetActive(league.HasSemiFinal());
  // Without semi-finals their node is hidden and the final moves into their spot. The position is
  // set at each opening, so the final returns to its own spot when a league does have semi-finals.
  final->SetAnchoredPosition((league.HasSemiFinal() ? pFinal : pSemiFinal)->AnchoredPosition());
  tipMsg->SetText(league.HasSemiFinal() ? Localization::Get("tip_playoff") : Localization::Get("tip_playoff2"));
}

void MenuSeasonInfo::OnButtonRegularGame() {
  AdvanceTutorialIn("tutoMatchReady");
  const GameType type = Fixture::NextSeasonType();
  // The names must match the events that the state machine knows. Any type other than the final or
  // a semi-final counts as a regular match.
  FsmEntity::SendEvent(type == GameType::Final       ? "FINAL_MATCH"
                       : type == GameType::SemiFinal ? "SEMI_FINAL_MATCH"
                                                     : "REGULAR_MATCH");
}

// Relies on Opening having set the opponent.
void MenuSeasonInfo::OnButtonShowNextMatch() { MenuTeamDiff::Show(UserData::Instance->MyTeam(), nextMatchTeam, 0, 0); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
