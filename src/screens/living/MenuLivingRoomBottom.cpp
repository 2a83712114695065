/*
 * Switches furnishing mode from the bar and repaints the room through the shared colour picker.
 * The mode itself lives in TycoonState's isRoomInstallMode: the button flips it, UpdateUI mirrors
 * it into the tab and into whether props can be selected, and an event tells the flow. Opening and
 * OnDisabled must stay paired, since one adds the listener and the other removes it.
 */
#include "screens/living/MenuLivingRoomBottom.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/living/MenuLivingRoom.h"
#include "town/TycoonState.h"
#include "town/interior/InteriorManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuLivingRoomBottom::Describe(TypeBuilder<MenuLivingRoomBottom>& type) {
  using T = MenuLivingRoomBottom;
  type.Base<MenuImmediatly>();
  type.Fields<&T::stateTab, &T::interiorLayerMask>();
  type.Methods<&T::OnButtonBuildMode, &T::OnButtonColorFloor, &T::OnButtonColorWall>();
}

void MenuLivingRoomBottom::Opening() {
  MenuImmediatly::Opening();
  // DropOntoTable casts against the static mask, so this screen's own setting has to be copied
  // there before a table-top preview is made.
  MenuLivingRoom::interiorLayerMask = interiorLayerMask;
  TycoonState::Instance->isRoomInstallMode.AddListener(this, &MenuLivingRoomBottom::UpdateUI);
}

void MenuLivingRoomBottom::OnDisabled() {
  TycoonState::Instance->isRoomInstallMode.RemoveListener(this, &MenuLivingRoomBottom::UpdateUI);
}

void MenuLivingRoomBottom::UpdateUI(bool isBuildMode) {
  stateTab.Select(isBuildMode ? 1 : 0);
  MenuLivingRoom::isItemSelectable = isBuildMode;
}

void MenuLivingRoomBottom::OnButtonBuildMode() {
  ObservableBool& mode = TycoonState::Instance->isRoomInstallMode;
  mode.SetValue(!mode.Value());
  // The value is read after the flip: going from off to on sends BUILD, and from on to off sends
  // BACK.
  FsmEntity::SendEvent(mode.Value() ? "BUILD" : "BACK");
}

void MenuLivingRoomBottom::OnButtonColorFloor() {
  const Ref<Interior> room = MenuLivingRoom::Room();
  prevColor = room->floorColor.Color();
  // The room is captured by value, so colours keep going to the same room for as long as the
  // picker holds this function.
  MenuLivingRoom::PickColor(prevColor, [room](Color color) {
    InteriorManager::Instance->UpdateFloorColor(color);
    room->floorColor = color;
  });
}

void MenuLivingRoomBottom::OnButtonColorWall() {
  const Ref<Interior> room = MenuLivingRoom::Room();
  prevColor = room->wallColor.Color();
  MenuLivingRoom::PickColor(prevColor, [room](Color color) {
    InteriorManager::Instance->UpdateWallColor(color);
    room->wallColor = color;
  });
}

// While furnishing, back acts as the mode button and leaves only that mode; once the mode is off,
// back sends EXIT.
void MenuLivingRoomBottom::OnBackEvent() {
  TycoonState::Instance->isRoomInstallMode.Value() ? OnButtonBuildMode() : FsmEntity::SendEvent("EXIT");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
