#pragma once

#include "engine/scene/Component.h"
#include "people/Character.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

// One equipment box of a character's card.
class UIEquipSlotItem : public Component {
 public:
  static void Describe(TypeBuilder<UIEquipSlotItem>& type);

  void Init(Ref<Character> character, Ref<ItemVal> val);
  void UpdateUI();

  Handle<Image> itemImg;
  Handle<Label> quantityText;
  Handle<Node> emptyMark;

 private:
  Ref<Character> cha;
  Ref<ItemVal> itemVal;
};

}  // namespace VellPackage::Tycoon::Adoptor
