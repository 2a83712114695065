/*
 * Registers the menus, slots and views of the player screens for reflection, in one call. The
 * types are listed by hand. PlayerPopup stands beside the two menus derived from it although, with
 * OnButtonClose pure, it can't be created itself.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/players/MenuCharInfo.h"
#include "screens/players/MenuRetirement.h"
#include "screens/players/MenuSelectChar.h"
#include "screens/players/MenuSelectCharList.h"
#include "screens/players/PlayerPopups.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterPlayers() {
  Register<MenuSelectChar>();
  Register<UISelectCharSlot>();
  Register<MenuSelectCharList>();
  Register<UISelectCharListSlot>();
  Register<RosterView>();
  Register<MenuCharInfo>();
  Register<MenuCharInfoBottom>();
  Register<MenuCharPlane>();
  Register<MenuCharRecord>();
  Register<MenuCharEquip>();
  Register<MenuCharShop>();
  Register<PlayerPopup>();
  Register<MenuPlayerSimpleInfo>();
  Register<MenuPlayerSimpleReport>();
  Register<MenuRetirement>();
  Register<MenuRetirementResult>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
