/*
 * Holds the state that the gift shop's screens share, and finds a gift's entry in the current shop
 * by the gift's id or by its stand. Entries can be added only with a current shop, which Init
 * takes from the selected house. A change of the selected gift reaches the screens through an
 * event.
 */
#include "screens/giftshop/MenuGiftShop.h"

#include <algorithm>

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/SharedControl.h"
#include "town/TycoonState.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuGiftShop::Describe(TypeBuilder<MenuGiftShop>& type) {
  type.Methods<&MenuGiftShop::Init, &MenuGiftShop::BranchGiftShopState>();
}

void MenuGiftShop::Init() {
  const Ref<HouseVal> house = TycoonState::Instance->selectedHouse;
  // Without a selected house the earlier shop stays current. currentHouse is a reference, so this
  // sets HouseGiftShopInfo::currentHouse itself.
  if (house) currentHouse = house->contentsData.As<HouseGiftShopInfo>();
}

void MenuGiftShop::BranchGiftShopState() {
  if (stateNum == kManage) {
    FsmEntity::SendEvent("MANAGE");
  } else if (stateNum == kStatistic) {
    FsmEntity::SendEvent("STATISTIC");
  }
}

bool MenuGiftShop::IsLockedItem(const Item* item) { return SharedControl::IsLocked({item->unlockCond}); }

Ref<GiftItemVal> MenuGiftShop::GetItemVal(const Item* item) {
  if (!currentHouse) return nullptr;
  const auto found = std::ranges::find(currentHouse->items, item->id, &GiftItemVal::id);
  return found == currentHouse->items.end() ? nullptr : *found;
}

Ref<GiftItemVal> MenuGiftShop::GetItemValAt(int standIndex) {
  return currentHouse ? currentHouse->GetItemValAt(standIndex) : nullptr;
}

Ref<GiftItemVal> MenuGiftShop::GetOrAddItemVal(const ItemGift* item) {
  const Ref<GiftItemVal> known = GetItemVal(item);
  return known ? known : currentHouse->items.emplace_back(MakeRef<GiftItemVal>(item));
}

bool MenuGiftShop::IsOnSale(const Item* item) {
  const Ref<GiftItemVal> itemVal = GetItemVal(item);
  return itemVal && itemVal->IsOnSale();
}

// Read from the selected house, not from currentHouse, and a fraction is dropped: 3.9 gives 3.
int MenuGiftShop::StandCount() { return TruncateToInt(TycoonState::Instance->selectedHouse->Const()->extraData.at(0)); }

void MenuGiftShop::SetSelectedItem(const ItemGift* item) {
  // Set first, so that a listener that calls SelectedItem gets the new gift.
  selectedItem = item;
  OnSelectedItemChange.Raise(item);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
