#include "match/RegisterMatch.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterBroadcast();

void RegisterMatch() {
  RegisterBroadcast();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
