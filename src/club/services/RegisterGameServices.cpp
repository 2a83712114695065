/*
 * Makes the game service manager and its settings known to the type registry by name.
 */
#include "club/services/GameServiceManager.h"
#include "club/services/PrefGameServices.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterGameServices() {
  Register<GameServiceManager>();
  Register<PrefGameServices>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
