#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterScreens() {
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
