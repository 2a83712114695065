#include "engine/reflect/TypeBuilder.h"
#include "screens/building/MenuExitInterior.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterBuilding() { Register<MenuExitInterior>(); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
