#pragma once

#include "screens/giftshop/GiftPanels.h"
#include "ui/lists/UIElementList.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A gift of the catalogue.
class UIGiftShopItemSlot : public Component {
 public:
  enum State { kNotOnSale, kOnSale, kLocked };

  static void Describe(TypeBuilder<UIGiftShopItemSlot>& type);

  static State StateOf(const ItemGift* item);
  // For the gift's picture.
  static Color TintOf(State state);

  const ItemGift* Item() const { return _item; }

  void Init(const ItemGift* item);
  void UpdateUI();
  void OnButtonSelect();

  Handle<Image> itemImg;
  TabSelectValue stateTab;
  Handle<Node> _oCurrentSaledSlot;  // Marks the gift on the stand that is being managed.

 private:
  const ItemGift* _item = nullptr;
};

// Lists every gift, beside a panel for the selected one.
class GiftCatalogueMenu : public ImmediateMenu {
 public:
  static void Describe(TypeBuilder<GiftCatalogueMenu>& type);

  void UpdateUI();
  virtual void UpdateSelectMark(const ItemGift* item);
  virtual void UpdateDetail(const ItemGift* item) = 0;
  // Redraws every row, since one gift can push another off its stand.
  virtual void UpdateItemStateChange(const ItemGift* item);

  Handle<UIGiftShopItemSlot> slotPrefab;
  UIElementList itemList;
  Handle<Label> saleCountText;

 protected:
  void DrawAndListen();

 private:
  void OnDisabled() override;
};

// The catalogue of the whole shop.
class MenuGiftShopManage : public MenuOf<MenuGiftShopManage, GiftCatalogueMenu> {
 public:
  static void Describe(TypeBuilder<MenuGiftShopManage>& type);

  void Opening() override;
  void UpdateSelectMark(const ItemGift* item) override;
  void UpdateDetail(const ItemGift* item) override { detailSlot->Init(item); }
  void UpdateItemStateChange(const ItemGift* item) override;
  void UpdateSaleCount();

  Handle<UIGiftShopItemDetail> detailSlot;
};

// The catalogue from which one stand is filled.
class MenuGiftShopStandManage : public MenuOf<MenuGiftShopStandManage, GiftCatalogueMenu> {
 public:
  static inline int currentStandSlot = 0;

  static void Describe(TypeBuilder<MenuGiftShopStandManage>& type);

  void Opening() override;
  void UpdateDetail(const ItemGift* item) override { detailSlot->Init(item); }

  Handle<UIGiftShopStandDetail> detailSlot;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
