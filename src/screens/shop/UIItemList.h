/*
 * Separates a common item grid from the question of whose items it shows. The grid reaches its
 * stock, tab number and selection through private virtual methods, which the shop and the
 * inventory answer from shared state. Since the tab numbers are static, they outlast a list
 * object, and other code can raise them to have a list redrawn.
 */
#pragma once

#include "core/events/Observable.h"
#include "people/items/ItemVal.h"
#include "ui/lists/UIElementList.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor {

class UIItemSlot;

// A grid of items under four tabs: clothes, gear, food and the rest. At most one item is selected.
class UIItemList : public Component {
 public:
  static void Describe(TypeBuilder<UIItemList>& type);

  virtual void UpdateUI(int num);
  void OnSelectedItemChange(Ref<ItemVal> val);
  void OnButtonTab(int num);
  void OnScrollUpdate() { itemList.HideOffScreenUI(); }
  // Choosing an equipment slot gives up the selected item.
  void OnEquipSlotSelected() { Select(nullptr); }

  // The current tab's items, in grid order: slot i shows entry i.
  ItemList itemValList;
  TabGroupValue stateTab;
  Handle<UIItemSlot> itemPrefab;
  UIElementList itemList;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  virtual const ItemList& Stock() const = 0;
  // Returned by reference because the list both listens to it and sets it.
  virtual ObservableInt& CurrentTab() const = 0;
  virtual Ref<ItemVal> Selection() const = 0;
  virtual void Select(Ref<ItemVal> val) const = 0;
  // Has to return the same event on each call, or `OnDisabled` would not find the listener that
  // `OnEnabled` added.
  virtual VellAction<Ref<ItemVal>>& OnSelect() const = 0;
};

// The day's goods.
class UIShop : public UIItemList {
 public:
  static inline ObservableInt shopStateNum;

 private:
  const ItemList& Stock() const override { return *Item::shop; }
  ObservableInt& CurrentTab() const override { return shopStateNum; }
  Ref<ItemVal> Selection() const override;
  void Select(Ref<ItemVal> val) const override;
  VellAction<Ref<ItemVal>>& OnSelect() const override;
};

// What the club owns and nobody wears.
class UIInventory : public UIItemList {
 public:
  static inline ObservableInt InventoryStateNum;

  void UpdateUI(int num) override;

 private:
  const ItemList& Stock() const override { return *Item::inventory; }
  ObservableInt& CurrentTab() const override { return InventoryStateNum; }
  Ref<ItemVal> Selection() const override;
  void Select(Ref<ItemVal> val) const override;
  VellAction<Ref<ItemVal>>& OnSelect() const override;
};

}  // namespace VellPackage::Tycoon::Adoptor
