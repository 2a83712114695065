/*
 * Runs the build mode over a training house's room. MenuTrainingBottom sets
 * TrainingMachManager::isBuildMode and sends the matching FSM event, while UITrainingHouseFollow
 * listens to the same value to show or hide its markers. A press on a marker passes its place
 * number to MenuTrainingHouseFollow, which stores it in selectedPos and then sends the next event.
 * The mode and the chosen place are static state of TrainingMachManager, so they outlive these
 * components, and each listener added here has to be removed again.
 */
#include "screens/training/TrainingRoomMenus.h"

#include "club/houses/TrainingMachManager.h"
#include "core/fsm/FsmEntity.h"
#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/club/ClubScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuTrainingBottom::Describe(TypeBuilder<MenuTrainingBottom>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuTrainingBottom::stateTab>();
  type.Methods<&MenuTrainingBottom::OnButtonBuildMode>();
}

void MenuTrainingBottom::Opening() {
  MenuImmediatly::Opening();
  TrainingMachManager::isBuildMode.AddListener(this, &MenuTrainingBottom::UpdateUI);
}

void MenuTrainingBottom::OnDisabled() {
  TrainingMachManager::isBuildMode.RemoveListener(this, &MenuTrainingBottom::UpdateUI);
}

void MenuTrainingBottom::OnBackEvent() {
  // Back works in two stages: the first press only ends the build mode, and a press outside it
  // sends EXIT.
  if (TrainingMachManager::isBuildMode.Value()) return OnButtonBuildMode(false);
  FsmEntity::SendEvent("EXIT");
}

void MenuTrainingBottom::OnButtonBuildMode(bool isBuildMode) {
  // The mode is stored before the event goes out, so whatever answers BUILD or BACK already reads
  // the new value.
  TrainingMachManager::isBuildMode.SetValue(isBuildMode);
  FsmEntity::SendEvent(isBuildMode ? "BUILD" : "BACK");
}

void MenuTrainingHouseFollow::OnButtonBuildMachine(int num) {
  // Has to precede the event, since the state that BUILD leads to can only learn the place from
  // selectedPos.
  TrainingMachManager::selectedPos = num;
  FsmEntity::SendEvent("BUILD");
  AdvanceTutorialIn("tutoTraining.trainingSelectPos");
}

void MenuTrainingHouseFollow::OnButtonDetailMachine(int num) {
  TrainingMachManager::selectedPos = num;
  FsmEntity::SendEvent("MANAGE");
}

void MachinePlaceButton::Describe(TypeBuilder<MachinePlaceButton>& type) {
  type.Base<Component>();
  type.Field<&MachinePlaceButton::menu>();
  type.Methods<&MachinePlaceButton::OnButtonSelect>();
}

void UITrainingSlotBuild::Describe(TypeBuilder<UITrainingSlotBuild>& type) { type.Base<MachinePlaceButton>(); }

void UITrainingSlotDetail::Describe(TypeBuilder<UITrainingSlotDetail>& type) { type.Base<MachinePlaceButton>(); }

void UITrainingHouseFollow::Describe(TypeBuilder<UITrainingHouseFollow>& type) {
  using T = UITrainingHouseFollow;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::machineBuildPrefab, &T::machineDetailPrefab, &T::popupAnchor>();
}

void UITrainingHouseFollow::DoOnEnable() {
  popupAnchorObj = popupAnchor;
  isInited = false;
  // Both listeners are in place before Init runs. If there is no room yet, Init leaves isInited
  // false, and a later area change calls it again.
  TrainingMachManager::OnTrainingAreaChange.AddListener(this, &UITrainingHouseFollow::Init);
  TrainingMachManager::isBuildMode.AddListener(this, &UITrainingHouseFollow::UpdateBuildModeUI);
  Init();
}

void UITrainingHouseFollow::DoOnDisable() {
  TrainingMachManager::OnTrainingAreaChange.RemoveListener(this, &UITrainingHouseFollow::Init);
  TrainingMachManager::isBuildMode.RemoveListener(this, &UITrainingHouseFollow::UpdateBuildModeUI);
}

void UITrainingHouseFollow::Init() {
  // Init also runs on every area change, so the old markers go first, together with the handles to
  // them; otherwise each change would add a second set.
  TransformExtension::ClearImmediate(popupAnchor);
  machineUIRect.clear();
  const Handle<TrainingMachManager> room = TrainingMachManager::Instance;
  if (!room) return;
  for (int place = 0; place < std::ssize(room->machinePlace); ++place) {
    // Stamps the place's index on the new button, which hands it back as num when pressed: the
    // marker made for place 2 selects position 2.
    const auto number = [place](MachinePlaceButton& button) { button.machNum = place; };
    machineUIRect.push_back(room->info->machines.at(place).empty()
                                ? AddMarker(machineBuildPrefab, popupAnchor, number)
                                : AddMarker(machineDetailPrefab, popupAnchor, number));
  }
  isInited = true;
}

void UITrainingHouseFollow::UpdateBuildModeUI(bool isBuildMode) { popupAnchorObj->SetActive(isBuildMode); }

void UITrainingHouseFollow::PlaceMarkers() {
  if (!isInited || !TrainingMachManager::Instance || !popupAnchorObj->IsActiveSelf()) return;
  std::vector<Vec3> points;
  // The points follow the order of machinePlace, as Init did when it filled machineUIRect, so a
  // marker and its point share an index.
  for (const Handle<Node> place : TrainingMachManager::Instance->machinePlace) points.push_back(place->WorldPosition());
  Place(machineUIRect, points);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
