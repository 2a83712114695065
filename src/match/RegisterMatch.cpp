#include "match/RegisterMatch.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterMatch() {
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
