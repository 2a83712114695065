#include "engine/reflect/TypeBuilder.h"
#include "screens/shop/ModalCreditBuyModel.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterShop() {
  // The credit shop.
  Register<ModalCreditBuyModel>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
