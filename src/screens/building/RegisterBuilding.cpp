/*
 * Gathers the registration of the building screens' types in one function: first the menus with
 * their cards, then what follows or moves a house on the field, then the field markers with their
 * badges.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/building/BuildingMenus.h"
#include "screens/building/FieldOverlays.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterBuilding() {
  Register<MenuExitInterior>();
  Register<MenuBuildingSelect>();
  Register<MenuBuildingSub>();
  Register<MenuBuildingUpgrade>();
  Register<UIBuildingSelectSlot>();
  Register<UIBuildingUpgradeSlot>();

  Register<MenuFieldHouseFollow>();
  Register<MenuFieldHousePopup>();
  Register<MenuFieldHouseMove>();
  Register<UIFieldHouseFollow>();
  Register<UIFieldHouseMove>();
  Register<UIFieldSelectPos>();
  Register<UIBuildSubFollow>();
  Register<UITuSelectHouse>();

  Register<UIFieldSlotBuild>();
  Register<UIFieldSlotExpand>();
  Register<UIFieldSlotMove>();
  Register<UIFieldSlotHouse>();
  Register<UINewPosInfoSlot>();
  // The badges are components of their own, which UIFieldSlotHouse holds by handle, so they are
  // registered beside it.
  Register<UIHouseBadgeSideEffect>();
  Register<UIHouseBadgeType>();
  Register<UIHouseBadgePlayerCount>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
