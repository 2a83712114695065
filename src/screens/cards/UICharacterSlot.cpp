/*
 * Draws a character's card: name, face, equipment boxes and a showcase figure. Init or enabling
 * leads to DrawAndListen, which redraws and subscribes to shared events; disabling unsubscribes.
 * The `inited` flag records whether the card is subscribed, so the two paths do not register
 * twice. The outfit mode lives in TycoonStateAD, not in the card, so a toggle reaches the figure
 * through the listener.
 */
#include "screens/cards/UICharacterSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerEntityOutfit.h"
#include "people/figures/face/FaceTextureControl.h"
#include "people/looks/AppearanceControl.h"
#include "screens/cards/ModalColorPicker.h"
#include "screens/cards/UIEquipSlotItem.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

constexpr int kEquipmentBoxCount = 8;
constexpr int kHomeSide = 0;

}  // namespace

void ShowPortrait(TextureImage& image, int uid, const Ref<Appearance>& appearance) {
  image.SetTexture(FaceTextureControl::Instance->RenderToTex(uid, appearance, false, kHomeSide));
}

void UICharacterSlot::Describe(TypeBuilder<UICharacterSlot>& type) {
  using T = UICharacterSlot;
  type.Base<Component>();
  type.Field<&T::disableAndRemoveCache>();
  type.OptionalFields<&T::faceIconImg, &T::showcaseModelAnchor, &T::clothModeTab, &T::nameText, &T::slot,
                      &T::spinnerObject>();
  type.Methods<&T::OnButtonChangeMode>();
}

void UICharacterSlot::Init(Ref<Character> character, bool reInit) {
  if (reInit) {
    inited = false;
    TycoonStateAD::outfitState.RemoveListener(this, &UICharacterSlot::UpdateModel);
  }
  cha = std::move(character);
  DrawAndListen();
}

void UICharacterSlot::OnEnabled() {
  // A card that kept its character through being disabled draws itself again; with
  // disableAndRemoveCache it waits for the next Init.
  if (cha && !inited) DrawAndListen();
  if (spinnerObject) ModalColorPicker::overColorPickUI = spinnerObject;
}

void UICharacterSlot::OnDisabled() {
  inited = false;
  TycoonStateAD::outfitState.RemoveListener(this, &UICharacterSlot::UpdateModel);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.RemoveListener(this, &UICharacterSlot::OnPlayerEquipmentChange);
  TycoonStateAD::OnStatUpdate.RemoveListener(this, &UICharacterSlot::OnStateUpdate);
  if (disableAndRemoveCache) cha = nullptr;
}

void UICharacterSlot::DrawAndListen() {
  UpdateUI();
  // The redraw above happens on every call, but listeners are added only on the first one after
  // the flag was cleared.
  if (std::exchange(inited, true)) return;
  TycoonStateAD::outfitState.AddListener(this, &UICharacterSlot::UpdateModel);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.AddListener(this, &UICharacterSlot::OnPlayerEquipmentChange);
  TycoonStateAD::OnStatUpdate.AddListener(this, &UICharacterSlot::OnStateUpdate);
}

void UICharacterSlot::UpdateUI() {
  if (nameText) nameText->SetText(cha->uName());
  UpdateLook();
}

void UICharacterSlot::UpdateLook() {
  if (faceIconImg) ShowPortrait(*faceIconImg, cha->uid, cha->appearance);
  // The boxes are filled only when exactly eight are wired up, because the index serves both as
  // box and as equipment position.
  if (std::ssize(slot) != kEquipmentBoxCount) return;
  for (int i = 0; i < kEquipmentBoxCount; ++i) slot[i]->Init(cha, cha->appearance->GetItemVal(i));
}

// The figure is created on the first call that has an anchor, then reused. On reuse it is given
// the appearance again, since the card may have been handed another character meanwhile.
void UICharacterSlot::UpdateModel(int num) {
  if (!cha || !showcaseModelAnchor) return;
  if (clothModeTab) clothModeTab->Select(num);
  if (outfit) {
    outfit->Init(cha->appearance, kHomeSide);
    outfit->UpdateModel(num);
  } else {
    outfit = AppearanceControl::Instance->CreateShowcasePlayer(showcaseModelAnchor, cha->appearance, num, kHomeSide);
  }
}

void UICharacterSlot::OnPlayerEquipmentChange(Ref<Character> changed) {
  if (!cha || changed != cha) return;
  const int mode = TycoonStateAD::outfitState.Value();
  // The character is the same, so an existing figure only needs redressing; without one, the full
  // path is taken, which can create it.
  outfit ? outfit->UpdateModel(mode) : UpdateModel(mode);
  UpdateLook();
}

void UICharacterSlot::ToggleOutfit() {
  const bool inOwnClothes = TycoonStateAD::outfitState.Value() == PlayerEntityOutfit::kOwnClothes;
  // Only the shared state is changed here, so other cards that listen to it switch along with this
  // one.
  TycoonStateAD::outfitState.SetValue(inOwnClothes ? PlayerEntityOutfit::kUniform : PlayerEntityOutfit::kOwnClothes);
}

}  // namespace VellPackage::Tycoon::Adoptor
