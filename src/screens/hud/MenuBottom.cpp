/*
 * Runs the town's bottom bar: button presses turn into events for the game flow, tutorial steps or
 * changes to the pop-ups. While open, the bar listens to the town state, which drives its build
 * mode tab and its cell tab. Listeners are added on opening and removed on disabling, so the two
 * must stay paired. The three pop-ups are handled as one list, through which opening one closes
 * the others and the back key finds the one to close.
 */
#include "screens/hud/MenuBottom.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/TycoonStateAD.h"
#include "screens/building/FieldMenus.h"
#include "screens/hud/alarms/UIAlarmBadge.h"
#include "screens/rewards/MenuReward.h"
#include "ui/menu/MenuManager.h"
#include "ui/toast/Toast.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kAttendanceTab = 0, kAdvertTab = 1;

bool IsBarDisabled() { return TutorialManager::Instance()->GetFlag("disableBottomMenu") > 0; }

bool IsLearningToBuild() { return TutorialManager::Instance()->IsInTutorialState("tutoBuild"); }

// The tab is stored before the event goes out, so that whatever reacts to it can already read the
// choice. With the bar switched off, neither happens.
void OpenRewards(int tab) {
  if (IsBarDisabled()) return;
  MenuReward::state = tab;
  FsmEntity::SendEvent("REWARD");
}

}  // namespace

void MenuBottom::Describe(TypeBuilder<MenuBottom>& type) {
  using T = MenuBottom;
  type.Base<MenuWithTween>();
  type.Fields<&T::stateTab, &T::posSelectTab, &T::houseBadge, &T::trainingSelect, &T::alarmBadge>();
  type.Methods<&T::SendUnlessDisabled, &T::OnButtonBuildMode, &T::OnButtonArbeit, &T::OnButtonBuild,
               &T::OnButtonBuildCancel, &T::OnButtonMatch, &T::OnButtonSeasonInfo, &T::OnButtonReward, &T::OnButtonAtt,
               &T::OnButtonOpenHouseBadge, &T::OnButtonOpenTrainingSelect, &T::OnButtonOpenAlarmSelect,
               &T::OnButtonSelect>();
}

void MenuBottom::SendUnlessDisabled(const std::string& eventName) {
  if (!IsBarDisabled()) FsmEntity::SendEvent(eventName);
}

void MenuBottom::Opening() {
  MenuWithTween::Opening();
  TycoonState::Instance->isBuildMode.AddListener(this, &MenuBottom::UpdateBuildModeState);
  TycoonState::Instance->OnSelectHousePosChange.AddListener(this, &MenuBottom::UpdateBuildPosSelect);
  // The listener for a chosen cell selects tab 1 and never goes back, so the reset to "no cell
  // chosen" happens here.
  posSelectTab.Select(0);
}

void MenuBottom::Closing() {
  // Null matches none of the pop-ups, so all of them close along with the bar.
  HidePopupsExcept(nullptr);
  MenuWithTween::Closing();
}

void MenuBottom::OnDisabled() {
  // The state may already be gone when the bar is disabled, and then there is nothing to
  // unsubscribe from.
  if (!TycoonState::Instance) return;
  TycoonState::Instance->isBuildMode.RemoveListener(this, &MenuBottom::UpdateBuildModeState);
  TycoonState::Instance->OnSelectHousePosChange.RemoveListener(this, &MenuBottom::UpdateBuildPosSelect);
}

// One press undoes one thing, the innermost first: an open pop-up, then build mode, and last the
// default handling of the menu manager.
void MenuBottom::OnBackEvent() {
  for (const Handle<BarPopup> popup : Popups()) {
    if (popup->IsPopupOpen()) return popup->HidePopup();
  }
  if (TycoonState::Instance->isBuildMode.Value()) return FsmEntity::SendEvent("BACK");
  MenuManager::Instance->PopDefaultBackEventMenu();
}

void MenuBottom::OnButtonBuildMode() { FsmEntity::SendEvent("BUILD_MODE"); }

void MenuBottom::OnButtonArbeit() { FsmEntity::SendEvent("ARBEIT"); }

void MenuBottom::OnButtonBuild() {
  // The tutorial moves on before the house is placed, so the building code already runs in the
  // next step.
  if (IsLearningToBuild()) TutorialManager::Instance()->NextTutorial();
  MenuFieldHouseFollow::Instance->OnButtonBuildHouse();
}

void MenuBottom::OnButtonBuildCancel() {
  // The build tutorial cannot be left this way: the player gets a toast and build mode stays on.
  if (IsLearningToBuild()) return ToastRefusal("tuBuildSelectPos");
  FsmEntity::SendEvent("BACK");
}

void MenuBottom::OnButtonReward() { OpenRewards(kAdvertTab); }

void MenuBottom::OnButtonAtt() { OpenRewards(kAttendanceTab); }

void MenuBottom::OnButtonOpenHouseBadge() { HidePopupsExcept(houseBadge); }

void MenuBottom::OnButtonOpenTrainingSelect() { HidePopupsExcept(trainingSelect); }

void MenuBottom::OnButtonOpenAlarmSelect() { HidePopupsExcept(alarmBadge); }

void MenuBottom::OnButtonSelect() { TycoonStateAD::selectedPeople = nullptr; }

// A pop-up added to the bar must be listed here too, or neither the back key nor the other buttons
// will close it.
std::vector<Handle<BarPopup>> MenuBottom::Popups() const { return {houseBadge, trainingSelect, alarmBadge}; }

void MenuBottom::HidePopupsExcept(Handle<BarPopup> kept) {
  for (const Handle<BarPopup> popup : Popups()) {
    if (popup != kept) popup->HidePopup();
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
