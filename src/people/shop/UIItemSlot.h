#pragma once

#include "people/items/ItemVal.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor {

// Shows an item's picture, as a silhouette beside the mark while the item is locked.
void ShowLock(const Item& row, Image& picture, Node& lockMark);

// One entry of a list of items: its picture, how many there are and whom it fits.
class UIItemSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIItemSlot>& type);

  void Init(Ref<ItemVal> val);
  virtual void UpdateUI();
  virtual void OnButtonSelect() {}

  Handle<Image> itemImg;
  TabSelectValue genderTab;
  Handle<Label> quantityText;
  Ref<ItemVal> itemVal;
};

// A tap selects the goods and has the selected character try them on.
class UIItemShopSlot : public UIItemSlot {
 public:
  static void Describe(TypeBuilder<UIItemShopSlot>& type);

  void UpdateUI() override;
  void OnButtonSelect() override;

  Handle<Node> lockMark;
};

// The same for an owned item.
class UIItemInventorySlot : public UIItemSlot {
 public:
  void OnButtonSelect() override;
};

}  // namespace VellPackage::Tycoon::Adoptor
