#pragma once

#include "screens/giftshop/MenuGiftShop.h"
#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"

namespace engine {
class Slider;
}

// The three panels on which a gift is priced. A slider runs from the gift's lowest price to its highest.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Beside the catalogue: puts a gift on sale on any free stand, or takes it off.
class UIGiftShopItemDetail : public Component {
 public:
  static void Describe(TypeBuilder<UIGiftShopItemDetail>& type);

  void Init(const ItemGift* gift);
  void UpdateUI(const ItemGift* gift);
  void UpdatePrice() { ShowPrice(itemVal->currentPrice); }
  void UpdatePriceBySlider();
  void OnSliderChange();
  void OnButtonStartSale();
  void OnButtonPauseSale();

  TabSelectValue selectTab;  // 1 with a gift to show.
  TabSelectValue lockedTab;  // 0 locked.
  TabSelectValue onSaleTab;  // 1 on sale.
  Handle<Image> itemImage;
  Handle<Label> itemNameText, currentPriceText, currentPriceShortText, statisticText, unlockCondText;
  Handle<Slider> priceSlider;
  const ItemGift* item = nullptr;
  Ref<GiftItemVal> itemVal;  // Empty until the gift is priced or put on sale.

 private:
  void OnDisabled() override;
  bool HasGift() const { return MenuGiftShop::currentHouse && item; }
  void ShowPrice(int price);
};

// Beside the catalogue of one stand: puts a gift on that stand, in place of the one there.
class UIGiftShopStandDetail : public Component {
 public:
  static void Describe(TypeBuilder<UIGiftShopStandDetail>& type);

  void Init(const ItemGift* item);
  void UpdateUI();
  void OnSliderChange();
  void OnButtonStartSale();

  Handle<Image> _iItem;
  Handle<Label> _tItemName, _tCost, _tState;
  Handle<Slider> _sCost;
  TabSelectValue _stateTab;  // 0 locked.
  TabSelectValue _saleTab;   // 0 on sale.

 private:
  Ref<GiftItemVal> _itemVal;
  const ItemGift* _item = nullptr;
  bool _isLocked = false;
};

// The dialog of a stand that shows a gift.
class MenuGiftStandProperty : public MenuWithTween<MenuGiftStandProperty> {
 public:
  static void Describe(TypeBuilder<MenuGiftStandProperty>& type);

  void Opening() override;
  void Init(const Ref<GiftItemVal>& itemVal);
  void UpdateUI();
  void OnSliderChange();
  void OnButtonClose();
  void OnButtonRemove();
  void OnButtonReplace();

  Handle<Image> _iItem;
  Handle<Label> _tItemName, _tItemRate, _tCost;
  Handle<Slider> _sCost;

 private:
  Ref<GiftItemVal> _itemVal;
  const ItemGift* _item = nullptr;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
