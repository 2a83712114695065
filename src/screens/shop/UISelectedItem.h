#pragma once

#include "core/events/Observable.h"
#include "people/Character.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor {

// Describes the item that is selected in a list, beside the button that acts on it.
class UISelectedItem : public Component {
 public:
  // The values of the two action states.
  static constexpr int kOnPlayer = 0, kTrade = 1;

  static void Describe(TypeBuilder<UISelectedItem>& type);

  Handle<Label> descText, useText;
  TabSelectValue stateTab;  // 0 an item is shown, 1 nothing is selected.

 protected:
  UISelectedItem() = default;

  // Answers whether there is an item.
  bool ShowDescription(const Ref<ItemVal>& val);
};

// Buys the selected goods, for the selected character or into the inventory.
class UIShopSelectedItem : public UISelectedItem {
 public:
  static inline ObservableInt shopActionState;

  static void Describe(TypeBuilder<UIShopSelectedItem>& type);

  void UpdateUI(Ref<ItemVal> val);
  void OnButtonBuy();
  void OnButtonBuyByAD();
  void ActionBuy(bool isSuccess);
  bool IsSuitableItem() const;

  virtual void BuyItem(bool isRewardAdConfirm);
  virtual bool HasSameItem();
  virtual void UseItem(bool isRewardAdConfirm);

  Handle<Node> adButton;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // What a video is being watched for. Without a player the item goes into the inventory.
  struct Order {
    Ref<ItemVal> item;
    Ref<Character> player;
  };

  static bool IsForPlayer() { return shopActionState.Value() == kOnPlayer; }

  void OnActionStateChange(int);
  bool RefuseUnwearable();

  Order advertOrder_;
};

// Uses the selected item of the inventory on the selected character, or sells it.
class UIInventorySelectedItem : public UISelectedItem {
 public:
  static inline ObservableInt inventoryActionState;

  static void Describe(TypeBuilder<UIInventorySelectedItem>& type);

  void UpdateUI(Ref<ItemVal> val);
  void OnButtonUse();

  virtual bool HasSameItem();
  virtual void UseItem();
  virtual void SellItem();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static bool IsSelling() { return inventoryActionState.Value() != kOnPlayer; }

  void OnActionStateChange(int);
};

}  // namespace VellPackage::Tycoon::Adoptor
