/*
 * Shows one item of a character's equipment, or a mark for an empty slot. Init stores the
 * character and the item, then draws them through UpdateUI.
 */
#include "people/cards/UIEquipSlotItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace VellPackage::Tycoon::Adoptor {

void UIEquipSlotItem::Describe(TypeBuilder<UIEquipSlotItem>& type) {
  using T = UIEquipSlotItem;
  type.Base<Component>();
  type.Field<&T::itemImg>();
  type.OptionalFields<&T::quantityText, &T::emptyMark>();
}

void UIEquipSlotItem::Init(Ref<Character> character, Ref<ItemVal> val) {
  cha = std::move(character);
  itemVal = std::move(val);
  UpdateUI();
}

void UIEquipSlotItem::UpdateUI() {
  const bool isFilled = ItemVal::IsValid(itemVal);
  if (isFilled) itemImg->SetSprite(itemVal->Const()->showcaseSpr);
  itemImg->SetActive(isFilled);
  // isFilled is tested before itemVal is read. A quantity of 3 shows as 3, while 1 or an empty
  // slot clears the text.
  if (quantityText) quantityText->SetText(isFilled && itemVal->quantity > 1 ? std::to_string(itemVal->quantity) : "");
  if (emptyMark) emptyMark->SetActive(!isFilled);
}

}  // namespace VellPackage::Tycoon::Adoptor
