#include "engine/reflect/TypeBuilder.h"
#include "screens/shop/CreditSlots.h"
#include "screens/shop/MenuCreditShop.h"
#include "screens/shop/ModalCreditBuyModel.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterShop() {
  // The credit shop.
  Register<ModalCreditBuyModel>();
  Register<MenuCreditShop>();
  Register<MenuCreditShopInGame>();
  Register<UIBuckBuySlot>();
  Register<UICoinBuySlot>();
  Register<UIPackageSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
