#pragma once

#include "club/houses/HouseGiftShopInfo.h"
#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the gift shop's screens share. It is not saved.
class MenuGiftShop {
 public:
  enum Page { kManage, kStatistic };

  static void Describe(TypeBuilder<MenuGiftShop>& type);

  static inline int stateNum = kManage;
  static inline Ref<HouseGiftShopInfo>& currentHouse = HouseGiftShopInfo::currentHouse;
  static inline VellAction<const ItemGift*> OnSelectedItemChange;
  // An item was put on sale or taken off.
  static inline VellAction<const ItemGift*> OnSelectedItemStateChange;

  // The selected house becomes the current one.
  static void Init();
  static void BranchGiftShopState();

  static bool IsLockedItem(const Item* item);
  // Both are empty without a current shop, or when it has no such entry.
  static Ref<GiftItemVal> GetItemVal(const Item* item);
  static Ref<GiftItemVal> GetItemValAt(int standIndex);
  // A new entry is not on sale, has the middle price, and stays for good.
  static Ref<GiftItemVal> GetOrAddItemVal(const ItemGift* item);
  static bool IsOnSale(const Item* item);
  static int StandCount();

  static const ItemGift* SelectedItem() { return selectedItem; }
  static void SetSelectedItem(const ItemGift* item);

 private:
  static inline const ItemGift* selectedItem = nullptr;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
