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
  void OnButtonSelect();
  void ActionUnequip();
  // Opens the colour dialog, which answers through the next two.
  void ActionColorChange();
  void ActionColorChange(Color col);
  void ActionColorConfirm(bool isConfirm);

  Handle<Image> itemImg;
  Handle<Label> quantityText;
  Handle<Node> emptyMark;

 private:
  Ref<ItemVal> PreviewPiece() const;
  Ref<ItemVal> PieceToRecolor() const { return PreviewPiece() ? PreviewPiece() : itemVal; }

  Ref<Character> cha;
  Ref<ItemVal> itemVal;
  Color prevColor;
};

}  // namespace VellPackage::Tycoon::Adoptor
