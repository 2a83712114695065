/*
 * Shows one piece of a character's equipment and lets it be unequipped or recoloured. Init stores
 * the character and the item and draws the box; a press opens a dialog that gets the unequip and
 * recolour actions as callbacks. The colour actions work on the preview piece of the same item
 * type if there is one, and otherwise on the equipped item. Changes are announced through
 * OnItemEquipmentChangeToPlayer.
 */
#include "screens/cards/UIEquipSlotItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/SharedControlAD.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/figures/face/FaceTextureControl.h"
#include "screens/cards/ModalColorPicker.h"
#include "screens/cards/ModalEquippedItem.h"
#include "screens/shop/UIItemList.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor {

void UIEquipSlotItem::Describe(TypeBuilder<UIEquipSlotItem>& type) {
  using T = UIEquipSlotItem;
  type.Base<Component>();
  type.Field<&T::itemImg>();
  type.OptionalFields<&T::quantityText, &T::emptyMark>();
  type.Methods<&T::OnButtonSelect>();
}

void UIEquipSlotItem::Init(Ref<Character> character, Ref<ItemVal> val) {
  cha = std::move(character);
  itemVal = std::move(val);
  UpdateUI();
}

void UIEquipSlotItem::UpdateUI() {
  // A null or invalid item gives an empty box. A quantity of 1 shows no number, a quantity of 2
  // shows "2".
  const bool isFilled = ItemVal::IsValid(itemVal);
  if (isFilled) itemImg->SetSprite(itemVal->Const()->showcaseSpr);
  itemImg->SetActive(isFilled);
  if (quantityText) quantityText->SetText(isFilled && itemVal->quantity > 1 ? std::to_string(itemVal->quantity) : "");
  if (emptyMark) emptyMark->SetActive(!isFilled);
}

Ref<ItemVal> UIEquipSlotItem::PreviewPiece() const {
  return PlayerShowcaseEntityOutfit::GetPreviewItem(itemVal->Const()->type);
}

void UIEquipSlotItem::OnButtonSelect() {
  if (!ItemVal::IsValid(itemVal)) return;
  if (PreviewPiece()) {
    PlayerShowcaseEntityOutfit::tempApperance = nullptr;
    TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(cha);
  }
  TycoonStateAD::OnEquipSlotSelected.Raise();
  MenuManager::Instance->OpenObject<ModalEquippedItem>("modalEquippedItem")
      ->Init(cha, itemVal, Owned(this, [this] { ActionColorChange(); }), Bind(this, &UIEquipSlotItem::ActionUnequip));
}

void UIEquipSlotItem::ActionUnequip() {
  // The exchange clears this box's item while handing it over, so UpdateUI below draws the box
  // empty.
  SharedControlAD::Instance->UnequipItem(cha, std::exchange(itemVal, nullptr));
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(cha);
  UIInventory::InventoryStateNum.Raise();
  SharedControl::Instance->SetDataModifiedFlag(true);
  UpdateUI();
}

void UIEquipSlotItem::ActionColorChange() {
  if (!ItemVal::IsValid(itemVal)) return;
  // Kept before the dialog opens, because each colour tried is written straight into the piece.
  prevColor = PieceToRecolor()->color.Color();
  ModalColorPicker::Ask(Owned(this, [this](Color col) { ActionColorChange(col); }),
                        Bind(this, &UIEquipSlotItem::ActionColorConfirm), prevColor);
}

void UIEquipSlotItem::ActionColorChange(Color col) {
  PieceToRecolor()->color = col;
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(cha);
}

void UIEquipSlotItem::ActionColorConfirm(bool isConfirm) {
  // Cancelling writes the old colour back the way a pick does, and leaves the modified flag alone.
  if (!isConfirm) return ActionColorChange(prevColor);
  // With a preview piece the colour went to that piece and not to the equipped item, so the face
  // texture is left as it is.
  if (!PreviewPiece()) FaceTextureControl::Instance->RenderToTex(cha->uid, cha->appearance, true, 0);
  SharedControl::Instance->SetDataModifiedFlag(true);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(cha);
}

}  // namespace VellPackage::Tycoon::Adoptor
