/*
 * Runs the screens that place a new piece of furniture or edit one standing in the room. They
 * share the turning and recolouring of the base menu and work on the piece selected in
 * MenuLivingRoom. Buying spends a ticket and adds the piece to the room's itemData, removing
 * erases it, and cancelling a preview destroys only its prop. The selection must last until the
 * prop and itemData are dealt with, because it is how the steps find the piece.
 */
#include "screens/living/FurnitureMenus.h"

#include "club/state/TycoonStateSB.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/controls/Button.h"
#include "screens/living/MenuLivingRoom.h"
#include "town/SharedControl.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorItemProp.h"
#include "ui/recolor/MeshVertexColor.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Comes last in a change to the room's list: it clears the selection first, so listeners no longer
// find the old piece selected.
void FinishChange() {
  MenuLivingRoom::ClearSelection();
  MenuLivingRoom::OnInteriorItemChange.Raise();
  SharedControl::Instance->SetDataModifiedFlag(true);
}

}  // namespace

void FurnitureMenu::Describe(TypeBuilder<FurnitureMenu>& type) {
  using T = FurnitureMenu;
  type.Base<ImmediateMenu>();
  type.Field<&T::rotButton>();
  type.Methods<&T::OnButtonRotate, &T::OnButtonColorChange>();
}

void FurnitureMenu::Opening() {
  ImmediateMenu::Opening();
  Init(MenuLivingRoom::SelectedItem());
}

void FurnitureMenu::Init(Ref<InteriorItemVal> item) {
  if (item) rotButton->SetInteractable(item->Const()->type != InteriorItemType::OnWall);
}

void FurnitureMenu::OnButtonRotate() {
  constexpr float kQuarterTurn = 90, kFullTurn = 360;
  Node& prop = *MenuLivingRoom::selectedItemTrans;
  Vec3 angles = prop.LocalEuler();
  // Wraps at a full turn: 270 + 90 gives 0, and 300 + 90 gives 30.
  angles.y = std::fmod(angles.y + kQuarterTurn, kFullTurn);
  prop.SetLocalEuler(angles);
  SharedControl::Instance->SetDataModifiedFlag(true);
}

void FurnitureMenu::OnButtonColorChange() {
  const Ref<InteriorItemVal> item = MenuLivingRoom::SelectedItem();
  const Handle<InteriorItemProp> prop = MenuLivingRoom::selectedItemTrans->GetComponent<InteriorItemProp>();
  prevColor = item->color1.Color();
  // The callback captures item and prop by value, so the colour goes to this piece even if the
  // selection changes meanwhile.
  MenuLivingRoom::PickColor(
      prevColor,
      [item, prop](Color color) {
        item->color1 = color;
        prop->vColor->UpdateColor(color, item->color2.Color());
      },
      MenuLivingRoom::selectedItemTrans.Get());
}

void MenuLivingRoomPreview::Describe(TypeBuilder<MenuLivingRoomPreview>& type) {
  using T = MenuLivingRoomPreview;
  type.Base<FurnitureMenu>();
  type.Field<&T::interiorCost>();
  type.Methods<&T::OnButtonBuy, &T::OnButtonCancel>();
}

void MenuLivingRoomPreview::Opening() {
  FurnitureMenu::Opening();
  interiorCost.SetCost(MenuLivingRoom::SelectedItem()->Const()->cost);
}

void MenuLivingRoomPreview::OnButtonBuy() {
  if (!MenuLivingRoom::CheckTicket()) return;
  // The reference changes the room's own count, which goes from 1 to 0 but is not taken below; the
  // event follows so listeners read the new value.
  if (int& tickets = MenuLivingRoom::Room()->interiorTicket; tickets > 0) --tickets;
  TycoonStateSB::Instance->OnInteriorTicketChange.Raise();
  ActionInstallItem();
}

void MenuLivingRoomPreview::ActionInstallItem() {
  InstallInterior();
  Audio::PlayOneShot("equip");
  FsmEntity::SendEvent("BACK_TO_BUILD");
}

void MenuLivingRoomPreview::InstallInterior() {
  MenuLivingRoom::PutSelectedDown();
  // Added before FinishChange, which clears the selection this line reads.
  MenuLivingRoom::Room()->itemData.push_back(MenuLivingRoom::SelectedItem());
  FinishChange();
}

void MenuLivingRoomPreview::OnButtonCancel() {
  MenuLivingRoom::DestroySelectedProp();
  MenuLivingRoom::ClearSelection();
  FsmEntity::SendEvent("BACK");
}

void MenuLivingRoomMove::Describe(TypeBuilder<MenuLivingRoomMove>& type) {
  using T = MenuLivingRoomMove;
  type.Base<FurnitureMenu>();
  type.Methods<&T::OnButtonClose, &T::OnButtonRemove>();
}

void MenuLivingRoomMove::Opening() {
  FurnitureMenu::Opening();
  // The cast makes object and method agree on FurnitureMenu; listening keeps the turn button right
  // when another piece is selected.
  MenuLivingRoom::OnSelectedItemChange.AddListener(static_cast<FurnitureMenu*>(this), &FurnitureMenu::Init);
}

void MenuLivingRoomMove::OnDisabled() { MenuLivingRoom::OnSelectedItemChange.RemoveListenersOf(this); }

void MenuLivingRoomMove::OnButtonRotate() {
  FurnitureMenu::OnButtonRotate();
  // Follows the turn, so that the new angle is the one stored.
  MenuLivingRoom::StoreSelectedPose();
}

void MenuLivingRoomMove::OnButtonClose() {
  MenuLivingRoom::PutSelectedDown();
  MenuLivingRoom::OnInteriorItemChange.Raise();
  FsmEntity::SendEvent("BACK");
}

void MenuLivingRoomMove::OnButtonRemove() {
  MenuLivingRoom::DestroySelectedProp();
  std::erase(MenuLivingRoom::Room()->itemData, MenuLivingRoom::SelectedItem());
  FinishChange();
  FsmEntity::SendEvent("BACK");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
