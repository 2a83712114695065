#include "screens/tutorial/HouseFingerSteps.h"

#include "club/houses/HouseGiftShopInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "people/TycoonStateAD.h"
#include "screens/giftshop/GiftStandMarkers.h"
#include "town/interior/Interior.h"
#include "town/interior/InteriorItemProp.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"
#include "ui/transition/Markers.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void HouseFingerStep::Describe(TypeBuilder<HouseFingerStep>& type) {
  type.Base<TutorialAction>();
  type.Fields<&HouseFingerStep::fingerRect, &HouseFingerStep::offset>();
}

void HouseFingerStep::OnEnabled() {
  if (!isPrepared) Prepare();
}

void HouseFingerStep::Prepare() {
  isPrepared = true;
  mainCam = Camera::Main();
  uiCam = MarkerUICamera::cam;
  screenArea = MenuManager::Instance->mainMenuPanel->CanvasSize();
  target = FindTarget();
}

void HouseFingerStep::Next(EndCallback endCallback) {
  if (!isPrepared) Prepare();
  if (target) fingerRect->SetActive(true);
  if (endCallback) endCallback(true);
}

void HouseFingerStep::LateUpdate() {
  const Handle<Camera> viewer = Viewer();
  if (!target || !viewer) return;
  const Vec2 viewport(viewer->WorldToViewport(target->WorldPosition() + offset));
  fingerRect->SetAnchoredPosition((viewport - 0.5f) * screenArea);
}

void SBTuaFingerToGiftSlot::Describe(TypeBuilder<SBTuaFingerToGiftSlot>& type) {
  type.Base<HouseFingerStep>();
  type.Field<&SBTuaFingerToGiftSlot::selectFilledSlot>();
}

Handle<Node> SBTuaFingerToGiftSlot::FindTarget() const {
  for (const Handle<UIGiftShopStandSlot> slot : Scenes::FindComponents<UIGiftShopStandSlot>()) {
    if (GiftItemVal::IsValidate(slot->ItemVal()) == selectFilledSlot) return slot->GetNode();
  }
  return nullptr;
}

void SBTuaFingerToInterior::Describe(TypeBuilder<SBTuaFingerToInterior>& type) {
  type.Base<HouseFingerStep>();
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

void RegisterHouseFingerSteps() {
  Register<SBTuaFingerToGiftSlot>();
  Register<SBTuaFingerToInterior>();
  Register<SBTuaOutfitMode>();
  Register<SBTuaChangeOutfitMode>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
