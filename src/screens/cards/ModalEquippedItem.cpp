/*
 * Shows the name, picture and effects of a worn item, with buttons to recolour it or take it off.
 * Init stores the item and two callbacks; either button runs its callback through Answer and
 * closes the dialog.
 */
#include "screens/cards/ModalEquippedItem.h"

#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"

namespace VellPackage::Tycoon::Adoptor {

void ModalEquippedItem::Describe(TypeBuilder<ModalEquippedItem>& type) {
  using T = ModalEquippedItem;
  type.Base<MenuWithTween>();
  type.Fields<&T::itemNameText, &T::itemDescText, &T::itemShowcaseImg, &T::colorChangeItem, &T::stripCloth>();
  type.Methods<&T::OnButtonColorChange, &T::OnButtonUnEquip, &T::OnButtonClose>();
}

void ModalEquippedItem::Init(Ref<Character> character, Ref<ItemVal> item, Action onColorChange, Action onUnequip) {
  cha = std::move(character);
  itemVal = std::move(item);
  colorChangeCallback = std::move(onColorChange);
  unequipCallback = std::move(onUnequip);
  UpdateUI();
}

void ModalEquippedItem::UpdateUI() {
  const Item* row = itemVal->Const();
  itemNameText->SetText(Localization::Get(row->nameCode));
  itemShowcaseImg->SetSprite(row->showcaseSpr);
  itemShowcaseImg->SetNativeSize();
  // The line break belongs to the effects, so an item without any gets no blank line above its
  // description.
  const std::string effects = row->effect.empty() ? "" : EffectOptionTable(row->effect).ToString(2, " ", -1, 1) + "\n";
  itemDescText->SetText(effects + Localization::Get("itemModalDesc"));

  // The cast gives null for an item that is not equippable, which hides the recolour button.
  const auto* worn = dynamic_cast<const ItemEquippable*>(row);
  colorChangeItem->SetActive(worn && worn->colorValue.isColorChangable);
  // Tops and bottoms can be replaced but not stripped here.
  stripCloth->SetActive(row->type != ItemType::Top && row->type != ItemType::Bottom);
}

void ModalEquippedItem::Answer(const Action& callback) {
  if (!IsOpen()) return;
  // An empty callback is allowed; the dialog then just closes.
  if (callback) callback();
  CloseMenu();
}

}  // namespace VellPackage::Tycoon::Adoptor
