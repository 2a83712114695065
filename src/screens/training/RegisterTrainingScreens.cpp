/*
 * Registers the training screens' menus, slots and markers with the engine's type registry in a
 * single call.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/training/MachineMenus.h"
#include "screens/training/ModalMenuPlayerResult.h"
#include "screens/training/TrainingRoomMenus.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterTrainingScreens() {
  Register<MenuInTrainingSelect>();
  Register<UITrainingPlayerSelectSlot>();
  Register<UITrainingSlot>();
  Register<ModalMenuPlayerResult>();
  Register<UITrainingResultGraphSlot>();
  Register<MenuTrainingBottom>();
  Register<MenuTrainingHouseFollow>();
  // MachinePlaceButton, the base of this type and the next, has no entry of its own: it is
  // abstract, and their Describe methods name it as their base.
  Register<UITrainingSlotBuild>();
  Register<UITrainingSlotDetail>();
  Register<UITrainingHouseFollow>();
  Register<MenuTrainingMachineBuild>();
  Register<MenuTrainingMachineManage>();
  Register<UITrainingBuildSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
