/*
 * Makes the credit shop, the item shop and the inventory known to the engine's reflection.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/shop/CreditSlots.h"
#include "screens/shop/MenuCreditShop.h"
#include "screens/shop/ModalCreditBuyModel.h"
#include "screens/shop/UIItemList.h"
#include "screens/shop/UISelectedItem.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterShop() {
  // The credit shop.
  Register<ModalCreditBuyModel>();
  Register<MenuCreditShop>();
  Register<MenuCreditShopInGame>();
  // The gem and coin slots declare no `Describe` of their own and inherit the one in
  // `CreditOfferSlot`.
  Register<UIBuckBuySlot>();
  Register<UICoinBuySlot>();
  Register<UIPackageSlot>();
  // The item shop and inventory.
  Register<UIItemList>();
  // Likewise, the shop and the inventory inherit theirs from `UIItemList`.
  Register<UIShop>();
  Register<UIInventory>();
  Register<UIShopSelectedItem>();
  Register<UIInventorySelectedItem>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
