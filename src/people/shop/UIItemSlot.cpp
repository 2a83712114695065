/*
 * Fills the entries of item lists and handles taps on them. Init stores the item and calls the
 * virtual UpdateUI, through which a shop slot adds its lock display to the common drawing. The
 * selection lives in TycoonStateAD, not in the slots; a tap changes it there and then passes the
 * result to TryOn.
 */
#include "people/shop/UIItemSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "people/TycoonStateAD.h"
#include "people/shop/ItemUse.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon::Adoptor {

void ShowLock(const Item& row, Image& picture, Node& lockMark) {
  const bool isLocked = SharedControl::IsLocked({row.unlockCond});
  // White is set explicitly because a slot can be given another item through Init and would
  // otherwise keep the black of a locked one.
  picture.color = isLocked ? Color::Black() : Color::White();
  lockMark.SetActive(isLocked);
}

void UIItemSlot::Describe(TypeBuilder<UIItemSlot>& type) {
  using T = UIItemSlot;
  type.Base<Component>();
  type.Fields<&T::itemImg, &T::genderTab>();
  type.OptionalFields<&T::quantityText>();
  type.Methods<&T::OnButtonSelect>();
}

void UIItemSlot::Init(Ref<ItemVal> val) {
  itemVal = std::move(val);
  UpdateUI();
}

void UIItemSlot::UpdateUI() {
  itemImg->SetActive(static_cast<bool>(itemVal));
  // The label is optional. A quantity of 1 leaves it blank; 2 shows "2".
  if (quantityText) quantityText->SetText(itemVal && itemVal->quantity > 1 ? std::to_string(itemVal->quantity) : "");
  if (!itemVal) return;
  itemImg->SetSprite(itemVal->Const()->showcaseSpr);
  itemImg->SetNativeSize();
  genderTab.Select(itemVal->Const()->genderType);
}

void UIItemShopSlot::Describe(TypeBuilder<UIItemShopSlot>& type) {
  type.Base<UIItemSlot>();
  type.Field<&UIItemShopSlot::lockMark>();
}

void UIItemShopSlot::UpdateUI() {
  UIItemSlot::UpdateUI();
  if (itemVal) ShowLock(*itemVal->Const(), *itemImg, *lockMark);
}

void UIItemShopSlot::OnButtonSelect() {
  // Tapping the selected item again drops it, and the || then skips the lock test and its toast.
  // Tapping a locked item shows the reason and clears any earlier selection as well.
  const bool deselects = itemVal == TycoonStateAD::ShopSelectedItem() || RefuseLocked(*itemVal);
  TycoonStateAD::SetShopSelectedItem(deselects ? nullptr : itemVal);
  // After a deselection this passes null, which ends the trial.
  TryOn(TycoonStateAD::ShopSelectedItem());
}

void UIItemInventorySlot::OnButtonSelect() {
  // No lock test here, unlike in the shop slot.
  TycoonStateAD::SetInventorySelectedItem(itemVal == TycoonStateAD::InventorySelectedItem() ? nullptr : itemVal);
  TryOn(TycoonStateAD::InventorySelectedItem());
}

}  // namespace VellPackage::Tycoon::Adoptor
