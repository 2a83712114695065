/*
 * Registers the two strength screens and the two components that draw their figures with the
 * reflection system.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/comparison/MenuTeamDiff.h"
#include "screens/comparison/UITeamDiff.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterComparison() {
  Register<MenuTeamDiff>();
  Register<MenuTeamMy>();
  Register<UITeamDiff>();
  Register<UITeamMy>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
