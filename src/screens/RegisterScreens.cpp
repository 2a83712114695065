#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterHud();
void RegisterShop();

void RegisterScreens() {
  RegisterHud();
  RegisterShop();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
