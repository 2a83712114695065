/*
 * Points the finger at things inside a house and switches the figures' outfits. TargetFingerStep
 * does the shared work: it looks for the target once per enabling, shows the finger in Next and
 * follows the target in LateUpdate. Its subclasses supply just the search and the camera, which
 * must suit the target: the UI camera for gift stands, the main one for furniture.
 */
#include "screens/tutorial/HouseFingerSteps.h"

#include "club/houses/HouseGiftShopInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/Scenes.h"
#include "people/TycoonStateAD.h"
#include "screens/giftshop/GiftStandMarkers.h"
#include "town/interior/Interior.h"
#include "town/interior/InteriorItemProp.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void TargetFingerStep::Describe(TypeBuilder<TargetFingerStep>& type) { type.Base<FingerStep>(); }

void TargetFingerStep::OnEnabled() {
  if (!isPrepared) Prepare();
}

void TargetFingerStep::Prepare() {
  // Whichever of OnEnabled and Next comes first does the search, and the flag keeps the other from
  // repeating it. OnDisabled clears it, so the next enabling searches afresh.
  isPrepared = true;
  FingerStep::OnEnabled();
  target = FindTarget();
}

void TargetFingerStep::Next(EndCallback endCallback) {
  if (!isPrepared) Prepare();
  if (target) fingerRect->SetActive(true);
  // The step ends with success even when no target was found, so the tutorial is not held up.
  if (endCallback) endCallback(true);
}

void TargetFingerStep::LateUpdate() {
  const Handle<Camera> viewer = Viewer();
  if (target && viewer) PointAt(*viewer, target->WorldPosition() + offset);
}

void SBTuaFingerToGiftSlot::Describe(TypeBuilder<SBTuaFingerToGiftSlot>& type) {
  type.Base<TargetFingerStep>();
  type.Field<&SBTuaFingerToGiftSlot::selectFilledSlot>();
}

Handle<Node> SBTuaFingerToGiftSlot::FindTarget() const {
  for (const Handle<UIGiftShopStandSlot> slot : Scenes::FindComponents<UIGiftShopStandSlot>()) {
    // One comparison serves both settings: with selectFilledSlot false, the first stand whose item
    // is not valid matches.
    if (GiftItemVal::IsValidate(slot->ItemVal()) == selectFilledSlot) return slot->GetNode();
  }
  return nullptr;
}

void SBTuaFingerToInterior::Describe(TypeBuilder<SBTuaFingerToInterior>& type) {
  type.Base<TargetFingerStep>();
  type.Field<&SBTuaFingerToInterior::interiorName>();
}

Handle<Node> SBTuaFingerToInterior::FindTarget() const {
  for (const Handle<InteriorItemProp> prop : Scenes::FindComponents<InteriorItemProp>()) {
    if (prop->itemVal() && prop->itemVal()->interiorId == interiorName) return prop->GetNode();
  }
  return nullptr;
}

void SBTuaOutfitMode::Describe(TypeBuilder<SBTuaOutfitMode>& type) {
  type.Base<InstantTutorialAction>();
  type.Field<&SBTuaOutfitMode::mode>().Shorthand();
}

void SBTuaOutfitMode::Act() { TycoonStateAD::outfitState.SetValue(mode); }

void SBTuaChangeOutfitMode::Describe(TypeBuilder<SBTuaChangeOutfitMode>& type) { type.Base<Component>(); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
