#include "club/RegisterClub.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterClub() {
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
