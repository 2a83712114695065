#pragma once

#include "people/Character.h"
#include "people/items/ItemVal.h"
#include "town/TycoonState.h"

namespace VellPackage::Tycoon::Adoptor {

class PeopleEntityControl;

// What the markers over the houses show.
enum class HouseBadgeType { None, SideBonus, MainOptionType, PlayerCount };
void Describe(EnumBuilder<HouseBadgeType>& type);

// The selections and events that the people and item screens share. Every setter raises its event, also for an
// unchanged value.
class TycoonStateAD : public TycoonState {
 public:
  static inline Handle<TycoonStateAD> Instance;

  // Clears the selections without raising their events.
  void Init() override;

  static HouseBadgeType CurrentHouseBadgeType() { return _currentHouseBadgeType; }
  static void SetCurrentHouseBadgeType(HouseBadgeType type);
  static Ref<ItemVal> SelectedHairItem() { return selectedHairItem; }
  static void SetSelectedHairItem(Ref<ItemVal> item);
  static Ref<ItemVal> InventorySelectedItem() { return inventorySelectedItem; }
  static void SetInventorySelectedItem(Ref<ItemVal> item);
  static Ref<ItemVal> ShopSelectedItem() { return shopSelectedItem; }
  static void SetShopSelectedItem(Ref<ItemVal> item);
  static Ref<Character> SelectedPlayer() { return selectedPlayer; }
  static void SetSelectedPlayer(Ref<Character> player);

  static inline VellAction<HouseBadgeType> OnCurrentHouseBadgeTypeChange;
  static inline VellAction<Ref<ItemVal>> OnSelectedHairItemChange, OnInventoryItemSelect, OnShopItemSelect;
  static inline VellAction<Ref<Character>> OnSelectedPlayerChange;

  static inline VellAction<Ref<HouseVal>, EffectOptionTable> OnHouseEffectRaised;
  static inline VellAction<Ref<HouseVal>, int> OnHouseGetCoinRaised;
  static inline VellAction<Ref<Character>> OnItemEquipmentChangeToPlayer, OnStatUpdate;
  static inline VellAction<> OnEquipSlotSelected;

  // The dress mode of the character screens.
  static inline ObservableInt outfitState;
  // The walker whose menu is open.
  static inline Handle<PeopleEntityControl> selectedPeople;

  // Set by a tutorial's blocker.
  std::string blockHouseExcept;
  bool blockHouseSelect = false;
  bool blockPeopleSelect = false;
  bool blockBuildPosSelect = false;
  bool blockSubMenuSelect = false;
  bool blockHouseSubMenuExceptDetailSelect = false;

 private:
  static inline HouseBadgeType _currentHouseBadgeType = HouseBadgeType::None;
  static inline Ref<ItemVal> selectedHairItem, inventorySelectedItem, shopSelectedItem;
  static inline Ref<Character> selectedPlayer;
};

}  // namespace VellPackage::Tycoon::Adoptor
