/*
 * Registers the three item slot components with the reflection system.
 */
#include "engine/reflect/TypeBuilder.h"
#include "people/shop/UIItemSlot.h"

namespace VellPackage::Tycoon::Adoptor {

void RegisterItemLists() {
  Register<UIItemSlot>();
  Register<UIItemShopSlot>();
  Register<UIItemInventorySlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor
