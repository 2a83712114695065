#pragma once

#include "screens/shop/UISelectedItem.h"
#include "ui/menu/Menu.h"
// The item shop: the inventory or the players on the left, the goods or the inventory on the right.

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The backdrop, which spares drawing the town.
class MenuShopBG : public MenuImmediatly<MenuShopBG> {
 public:
  void Opening() override;

 protected:
  void OnDisabled() override;
};

// The shop's tabs. It opens the panels that they stand for, and tells them whether to act on the player or to trade.
class MenuShopBottom : public MenuImmediatly<MenuShopBottom>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuShopBottom>& type);

  void Opening() override;
  void UpdateUI();
  void ItemInfoStateChange();
  void OnButtonLeftTab(int num);
  void OnButtonRightTab(int num);
  void OnBackEvent() override;

  Handle<Tab> leftTab, rightTab;
  TabMenuValue playerSelectMenuTab;  // The list of players, and one in detail.
  Handle<Node> leftInventoryPos, rightInventoryPos;

 protected:
  void OnDisabled() override;

 private:
  void SwitchSide(ObservableInt& side, ObservableInt& otherSide, int num);
};

// A list of items in the shop. Both lists always show the same category.
class ShopPanel : public ImmediateMenu {
 public:
  static void Describe(TypeBuilder<ShopPanel>& type);

  void OnButtonTabSelect(int num);

 protected:
  ShopPanel() = default;
};

class MenuShopInventory : public MenuOf<MenuShopInventory, ShopPanel> {};
class MenuShopVender : public MenuOf<MenuShopVender, ShopPanel> {};

class UIShopSelectedItemSB : public UIShopSelectedItem {};
class UIInventorySelectedItemSB : public UIInventorySelectedItem {};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
