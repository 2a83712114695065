/*
 * Keeps the current selections of the people and item screens in static members and tells
 * listeners when one is set. Each setter stores first and raises afterwards, so a listener that
 * reads the getter already sees the new value. Init runs the base class's part before its own.
 */
#include "people/TycoonStateAD.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor {

void Describe(EnumBuilder<HouseBadgeType>& type) {
  using enum HouseBadgeType;
  type.Values<None, SideBonus, MainOptionType, PlayerCount>();
}

void TycoonStateAD::Init() {
  TycoonState::Init();
  // Static members outlast the state object, so without this a new state would begin with the
  // selections of the one before.
  selectedHairItem = inventorySelectedItem = shopSelectedItem = nullptr;
  selectedPlayer = nullptr;
  selectedPeople = nullptr;
  Instance = this;
}

void TycoonStateAD::SetCurrentHouseBadgeType(HouseBadgeType type) {
  _currentHouseBadgeType = type;
  OnCurrentHouseBadgeTypeChange.Raise(type);
}

void TycoonStateAD::SetSelectedHairItem(Ref<ItemVal> item) {
  selectedHairItem = item;
  OnSelectedHairItemChange.Raise(item);
}

void TycoonStateAD::SetInventorySelectedItem(Ref<ItemVal> item) {
  inventorySelectedItem = item;
  OnInventoryItemSelect.Raise(item);
}

void TycoonStateAD::SetShopSelectedItem(Ref<ItemVal> item) {
  shopSelectedItem = item;
  OnShopItemSelect.Raise(item);
}

void TycoonStateAD::SetSelectedPlayer(Ref<Character> player) {
  selectedPlayer = player;
  OnSelectedPlayerChange.Raise(player);
}

}  // namespace VellPackage::Tycoon::Adoptor
