/*
 * Registers the gift shop's classes with the reflection system in a single call.
 * GiftCatalogueMenu, the shared base of the two catalogue menus, has no entry of its own: it is
 * abstract, so it exists only as part of them.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/giftshop/GiftCatalogueMenus.h"
#include "screens/giftshop/GiftStandMarkers.h"
#include "screens/giftshop/MenuGiftShopStatistic.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterGiftShop() {
  Register<MenuGiftShop>();
  Register<MenuGiftShopBottom>();
  Register<MenuGiftShopManage>();
  Register<MenuGiftShopStandManage>();
  Register<MenuGiftShopStatistic>();
  Register<MenuGiftStandFollow>();
  Register<MenuGiftStandProperty>();
  Register<UIGiftShopItemDetail>();
  Register<UIGiftShopItemSlot>();
  Register<UIGiftShopStandDetail>();
  Register<UIGiftShopStandSlot>();
  Register<UIGiftStandFollow>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
