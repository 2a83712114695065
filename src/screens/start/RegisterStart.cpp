/*
 * Registers the exit modal, the title screen, its camera components and the save slot menus for
 * reflection, one call per type, in alphabetical order.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/start/GameExitModalMenu.h"
#include "screens/start/MenuStartScreen.h"
#include "screens/start/SaveSlotMenus.h"
#include "screens/start/TitleCameras.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterStart() {
  Register<GameExitModalMenu>();
  Register<IntroCamSelect>();
  Register<KeepViewWidth>();
  Register<MenuSelectSaveContinue>();
  Register<MenuSelectSaveSlot>();
  Register<MenuStartScreen>();
  Register<SelectFlagSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
