#include "engine/reflect/TypeBuilder.h"
#include "people/cards/ModalColorPicker.h"
#include "people/cards/ModalEquippedItem.h"
#include "people/shop/UIItemList.h"
#include "people/shop/UIItemSlot.h"
#include "people/shop/UISelectedItem.h"

namespace VellPackage::Tycoon::Adoptor {

void RegisterItemLists() {
  Register<UIItemSlot>();
  Register<UIItemShopSlot>();
  Register<UIItemInventorySlot>();
  Register<UIItemList>();
  Register<UIShop>();
  Register<UIInventory>();
  Register<UIShopSelectedItem>();
  Register<UIInventorySelectedItem>();
  Register<ModalEquippedItem>();
  Register<ModalColorPicker>();
}

}  // namespace VellPackage::Tycoon::Adoptor
