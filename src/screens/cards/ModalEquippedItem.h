#pragma once

#include "people/Character.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

// Describes a piece that a character wears, and offers to recolour it or take it off.
class ModalEquippedItem : public MenuWithTween<ModalEquippedItem> {
 public:
  static void Describe(TypeBuilder<ModalEquippedItem>& type);

  void Init(Ref<Character> character, Ref<ItemVal> item, Action onColorChange, Action onUnequip);
  void UpdateUI();
  void OnButtonColorChange() { Answer(colorChangeCallback); }
  void OnButtonUnEquip() { Answer(unequipCallback); }
  void OnButtonClose() { CloseMenu(); }

  Handle<Label> itemNameText, itemDescText;
  Handle<Image> itemShowcaseImg;
  Handle<Button> colorChangeItem, stripCloth;

 private:
  void Answer(const Action& callback);

  Ref<Character> cha;
  Ref<ItemVal> itemVal;
  Action colorChangeCallback, unequipCallback;
};

}  // namespace VellPackage::Tycoon::Adoptor
