#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterHud();

void RegisterScreens() {
  RegisterHud();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
