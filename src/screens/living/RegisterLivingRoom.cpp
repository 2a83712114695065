/*
 * Makes the living room's screens and components known to the reflection system in one call, and
 * adds a living room method to a type that is described elsewhere.
 */
#include "club/SharedControlSB.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/living/FurnitureMenus.h"
#include "screens/living/InteriorComp.h"
#include "screens/living/MenuInstallFurniture.h"
#include "screens/living/MenuLivingRoom.h"
#include "screens/living/MenuLivingRoomBottom.h"
#include "screens/living/UIFurnitureMoveHandle.h"
#include "screens/living/UILivingRoomFollow.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

namespace {

// Whether the living room is placing furniture, which its state of the flow sets by name.
void DescribeRules(TypeBuilder<SharedControlSB>& type) { type.Methods<&SharedControlSB::SetInteriorInstallFlag>(); }

}  // namespace

void RegisterLivingRoom() {
  // SharedControlSB is extended here, not registered: this adds only SetInteriorInstallFlag, the
  // setter of the flag that keeps OnInteriorItemTransSelected from changing the selection while a
  // new piece is being placed.
  Extend(DescribeRules);
  Register<MenuLivingRoom>();
  Register<MenuLivingRoomBottom>();
  Register<MenuInstallFurniture>();
  Register<UIInteriorItemSlot>();
  Register<MenuLivingRoomPreview>();
  Register<MenuLivingRoomMove>();
  Register<InteriorComp>();
  Register<InteriorCompLink>();
  Register<UIFurnitureMoveHandle>();
  Register<MenuLivingRoomFollow>();
  Register<UILivingRoomFollow>();
  Register<UIFurnitureDetailSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
