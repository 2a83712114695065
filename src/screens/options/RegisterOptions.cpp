/*
 * Passes the options menus and the language button to Register, one call for each type.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/options/MenuGpg.h"
#include "screens/options/MenuOption.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterOptions() {
  Register<MenuGpg>();
  Register<MenuLocal>();
  Register<MenuOption>();
  Register<UIOptionLanguaSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
