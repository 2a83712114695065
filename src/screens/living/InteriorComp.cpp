/*
 * Turns taps on furniture into selections: while enabled, targets hear the shared touch event, and
 * InteriorComp passes its neighbouring prop's item to MenuLivingRoom.
 */
#include "screens/living/InteriorComp.h"

#include "engine/reflect/TypeBuilder.h"
#include "screens/living/MenuLivingRoom.h"
#include "town/interior/InteriorItemProp.h"
#include "ui/touch/TouchHandler.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void FurnitureTapTarget::OnEnabled() {
  TouchHandler::OnTouchObject.AddListener(this, &FurnitureTapTarget::OnTouchObject);
}

void FurnitureTapTarget::OnDisabled() { TouchHandler::OnTouchObject.RemoveListenersOf(this); }

void FurnitureTapTarget::OnTouchObject(Handle<Node> tapped) {
  // The event reports taps on other nodes too, so without this test one tap would set off every
  // enabled target.
  if (tapped == GetNode()) OnTapped();
}

void InteriorComp::OnTapped() {
  MenuLivingRoom::OnInteriorItemTransSelected(GetComponent<InteriorItemProp>()->itemVal());
}

void InteriorCompLink::Describe(TypeBuilder<InteriorCompLink>& type) {
  type.Base<Component>();
  type.Field<&InteriorCompLink::comp>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
