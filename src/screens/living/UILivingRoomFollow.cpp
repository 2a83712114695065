/*
 * Keeps a row of marker buttons in step with the room's pieces while the component is enabled.
 * Init builds the markers and reads their positions once; it runs again whenever
 * OnInteriorItemChange is raised, and PlaceMarkers only projects what Init left. Enabling also
 * lets taps on props select them, and disabling takes that back.
 */
#include "screens/living/UILivingRoomFollow.h"

#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/living/MenuLivingRoom.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIFurnitureDetailSlot::Describe(TypeBuilder<UIFurnitureDetailSlot>& type) {
  type.Base<Component>();
  type.Methods<&UIFurnitureDetailSlot::OnButtonSelect>();
}

// Goes straight to SelectPlacedItem, so the conditions in OnInteriorItemTransSelected do not apply
// to these buttons.
void UIFurnitureDetailSlot::OnButtonSelect() { MenuLivingRoom::SelectPlacedItem(itemVal); }

void UILivingRoomFollow::Describe(TypeBuilder<UILivingRoomFollow>& type) {
  type.Base<UpdatableBehaviour>();
  type.Fields<&UILivingRoomFollow::fnDetailSlot, &UILivingRoomFollow::fnPopupAnchor>();
}

void UILivingRoomFollow::DoOnEnable() {
  interior = MenuLivingRoom::Room();
  Init();
  MenuLivingRoom::OnInteriorItemChange.AddListener(this, &UILivingRoomFollow::Init);
  MenuLivingRoom::isItemSelectable = true;
}

void UILivingRoomFollow::DoOnDisable() {
  MenuLivingRoom::OnInteriorItemChange.RemoveListenersOf(this);
  MenuLivingRoom::isItemSelectable = false;
}

void UILivingRoomFollow::Init() {
  TransformExtension::ClearImmediate(fnPopupAnchor);
  fnUIRect.clear();
  if (!interior) return;
  // Positions and markers are matched by index, so both lists have to be rebuilt together and in
  // the order of itemData.
  fnPos = interior->GetFurnuturePos();
  for (const Ref<InteriorItemVal>& item : interior->itemData)
    fnUIRect.push_back(AddMarker(fnDetailSlot, fnPopupAnchor, [&](UIFurnitureDetailSlot& popup) { popup.Init(item); }));
  isInited = true;
}

void UILivingRoomFollow::PlaceMarkers() {
  if (isInited) Place(fnUIRect, fnPos);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
