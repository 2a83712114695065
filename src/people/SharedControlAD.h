#pragma once

#include "people/Character.h"
#include "people/crowd/People.h"
#include "town/SharedControl.h"
#include "town/field/HouseVal.h"

namespace VellPackage::Tycoon::Adoptor {

// The people-and-items layer of the rules. Its item operations only move pieces: the screens check money and gender,
// pay, and mark the career modified.
class SharedControlAD : public SharedControl {
 public:
  static void Describe(TypeBuilder<SharedControlAD>& type);

  static inline Ref<SharedControlAD> Instance;

  // Tells the game flow that everyone has reached the bus.
  static void PeopleToPortalEnd();
  // Hold the selected walker while the player deals with that person, and let it go on.
  static void PauseSelectedPeople();
  static void ResumeSelectedPeople();
  // The ids of all hair styles, those that this shop has unlocked first.
  static std::vector<std::string> MakeHairShopList(const Ref<HouseVal>& houseVal);

  void RemoveAllPeopleInHouse(const Ref<HouseVal>& house) override;

  // Makes `Item::shop` a new list, with the locked goods last, and answers it.
  virtual Ref<ItemList> ReloadShopItem();
  // Each adds a piece of `item` to one list, and takes a piece of the screen's selection from the other.
  virtual void BuyItem(Ref<ItemVal> item);
  virtual void SellInventortItem(Ref<ItemVal> item);
  virtual void UnequipItem(Ref<Character> player, Ref<ItemVal> itemVal);
  // Puts on or uses up one piece of `fromList`. What it displaces goes to `toList`, or is dropped when that is null.
  virtual void UseItemFromList(Ref<Character> player, Ref<ItemVal> itemVal, ItemList* fromList, ItemList* toList);
  virtual void UseItemOfInventory(Ref<Character> player, Ref<ItemVal> itemVal);
  virtual void UseItemOfShop(Ref<Character> player, Ref<ItemVal> itemVal);
  virtual void UserItemOfHairShop(Ref<HouseVal> houseVal, Ref<Character> player, Ref<ItemVal> hair);

  // How strongly a character is drawn to a house.
  virtual int GetHouseWeight(const House* house, const Ref<Character>& cha);

  // The game answers the rest. The two effect hooks answer what they really changed.
  virtual std::string GetConditionEmoticon(int /*condition*/) { return ""; }
  virtual EffectOptionTable AdjustEffect(const Ref<Character>& /*player*/, const EffectOptionTable& /*table*/,
                                         bool /*reqMinimumCond*/) {
    return {};
  }
  virtual EffectOptionTable RemoveEffect(const Ref<Character>& /*player*/, const EffectOptionTable& /*table*/) {
    return {};
  }
  virtual int GetMyCharacterCount() { return 0; }
  virtual Ref<Character> GetMyCharacterOf(int /*index*/) { return nullptr; }
  virtual Ref<Character> GetCharacer(int /*uid*/) { return nullptr; }
  virtual bool IsRetirementInDay(const Ref<Character>& /*cha*/, int /*day*/) { return false; }
  virtual bool IsEntryPlayer(const Ref<Character>& /*cha*/) { return false; }
  virtual void RemovePeopleFromField(const Ref<People>& /*people*/) {}
  virtual int GetRetirementPeopleFromTeam() { return 0; }
  virtual int GetCondition(const Ref<Character>& /*cha*/) { return kNeutralCondition; }
  virtual void ConsumeCondition(const Ref<Character>& /*cha*/, int /*cond*/) {}
  virtual int RemainPlayerForRecruit() { return 0; }
  // 0 for no limit.
  virtual int GetBuildLimitCount(const std::string& /*houseID*/) { return 0; }

  // The condition of someone whose condition nobody keeps.
  static constexpr int kNeutralCondition = 100;

 private:
  void Equip(const Ref<Character>& player, const Ref<ItemVal>& itemVal, ItemList* toList);
  void TakeOff(const Ref<Character>& player, Ref<ItemVal>& slot, ItemList* toList);
};

}  // namespace VellPackage::Tycoon::Adoptor
