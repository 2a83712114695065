/*
 * Handles the buttons under the line-up before a match, turning each tap into an event for the
 * flow, a change to the user's team or a dialog. Start runs three steps in order: the availability
 * check, the ground data, then the count of tired starters, which decides between an immediate
 * "START" and a warning that asks first. The match and both teams come from PlayState, and the
 * open tab from MenuTeamInfo, so this menu keeps no state of its own.
 */
#include "screens/matchday/MenuMatchReadyBottom.h"

#include "club/SharedControlSB.h"
#include "club/match/PlayState.h"
#include "club/season/RestAdvice.h"
#include "club/tables/PrefSoftBall.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/club/ClubScreens.h"
#include "screens/club/MenuTeamInfo.h"
#include "screens/comparison/MenuTeamDiff.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The tab is static state of MenuTeamInfo. The auto button and the tip button both ask here, so
// that they agree on which half of the line-up is meant.
bool IsOnDefenceTab() { return MenuTeamInfo::positionState == MenuTeamInfo::kDefense; }

ModalContents Question(const std::string& titleKey, const std::string& message) {
  return {.title = Localization::Get(titleKey),
          .message = message,
          .yesCaption = Localization::Get("yes"),
          .noCaption = Localization::Get("no")};
}

// Sets no callbacks, so the answer sends no event from here: the dialog only informs.
void ShowAutoPlayNotice(const std::string& titleKey) {
  OpenModal("modalSimple", Question(titleKey, Localization::Get("autoPlayRegular")));
}

}  // namespace

void MenuMatchReadyBottom::Describe(TypeBuilder<MenuMatchReadyBottom>& type) {
  using T = MenuMatchReadyBottom;
  type.Base<MenuWithTween>();
  type.Methods<&T::OnButtonStart, &T::OnButtonBack, &T::OnButtonAuto, &T::OnButtonShowDetail, &T::OnButtonOpenTip,
               &T::MenuRegularAutoPlay, &T::MenuSemiFinalAutoPlay, &T::MenuSemiFinalPlay, &T::MenuEventMatchAutoPlay>();
}

bool MenuMatchReadyBottom::CheckTeamCond(const TeamVal& team) {
  constexpr int kTooManyTired = 3;
  // A uid without a player counts as not tired, and so does a condition exactly at the warning
  // level. With two tired entries the check passes, with three it fails.
  const auto isTired = [&](int uid) {
    const Ref<Player> player = team.GetPlayerFromUID(uid);
    return player && player->stats->currentCondition < PrefSoftBall::Instance->conditionWarningCond;
  };
  return std::ranges::count_if(team.MakeEntryList(), isTired) < kTooManyTired;
}

void MenuMatchReadyBottom::MenuRegularAutoPlay() { ShowAutoPlayNotice("regularGame"); }

void MenuMatchReadyBottom::MenuSemiFinalAutoPlay() { ShowAutoPlayNotice("semiFinal"); }

void MenuMatchReadyBottom::MenuSemiFinalPlay() { ShowAutoPlayNotice("final"); }

// Yes leaves the match and the middle button has it played automatically. No gets no callback, so
// it sends nothing.
void MenuMatchReadyBottom::MenuEventMatchAutoPlay() {
  ModalContents question = Question("cancelMatch", Localization::Get("cancelMatchDesc"));
  question.subCaption = Localization::Get("autoMatch");
  question.yesCallback = [] { FsmEntity::SendEvent("EXIT_GAME"); };
  question.subCallback = [] { FsmEntity::SendEvent("AUTO_PLAY"); };
  OpenModal("modal", question);
}

void MenuMatchReadyBottom::OnButtonStart() {
  if (!SharedControlSB::IsAvailableMatchStart()) return ToastRefusal("notReadyMatch");
  // Comes before the condition check, so it has already run even if the user then turns down the
  // warning.
  PlayState::Instance->ChangeGroundData();
  if (CheckTeamCond(*PlayState::Instance->MyTeam())) return FsmEntity::SendEvent("START");
  const RestAdvice advice = GetRestAdvice();
  // The localized tip takes its numbers by position, {0} to {3}, so this order has to match the
  // text in each language.
  const std::string tip = Format(Localization::Get("tip_condition"), advice.gameCostPercent, advice.dormitoryDayPercent,
                                 advice.daysAfterGame, advice.townRestsBelowPercent);
  ModalContents warning = Question("cnd2", Localization::Get("conditionWarning") + "\n" + tip);
  warning.yesCallback = [] { FsmEntity::SendEvent("START"); };
  OpenModal("modal", warning);
}

void MenuMatchReadyBottom::OnButtonBack() { FsmEntity::SendEvent("EXIT"); }

void MenuMatchReadyBottom::OnButtonAuto() {
  TeamVal& team = *PlayState::Instance->MyTeam();
  // Only the half on the open tab is rearranged; the other stays as the user left it. The commit
  // follows either way.
  IsOnDefenceTab() ? team.AutoPosition() : team.AutoBatterOrder();
  CommitLineUp();
}

void MenuMatchReadyBottom::OnButtonShowDetail() {
  MenuTeamDiff::ShowFixture(PlayState::Instance->OppTeam(), PlayState::Instance->myTeamIsHome);
}

void MenuMatchReadyBottom::OnButtonOpenTip() {
  MenuManager::Instance->OpenObject(IsOnDefenceTab() ? "tipMatch" : "tipBatter");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
