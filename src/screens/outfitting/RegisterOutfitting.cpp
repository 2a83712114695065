/*
 * Registers the types of the item shop and the salon: the menus, the rows and slots within them,
 * and the cards of a selected item. Subclasses with empty bodies, such as MenuShopVender, have
 * their own lines because each is a separate type.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/outfitting/MenuHairSelect.h"
#include "screens/outfitting/MenuShopBottom.h"
#include "screens/outfitting/MenuShopSelectedPlayer.h"
#include "screens/outfitting/SalonSlots.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterOutfitting() {
  Register<MenuShopBG>();
  Register<MenuShopBottom>();
  Register<MenuShopInventory>();
  Register<MenuShopVender>();
  Register<MenuShopSelectedPlayer>();
  Register<UISelectPlayerInfoSlot>();
  Register<MenuShopPlayerDetail>();
  Register<UIShopSelectedItemSB>();
  Register<UIInventorySelectedItemSB>();
  Register<MenuHairSelect>();
  Register<MenuHairBottom>();
  Register<UIHairSelectSlot>();
  Register<UIHairSelectPlayerSlot>();
  Register<UISelectedHairInfo>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
