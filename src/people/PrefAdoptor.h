#pragma once

#include "core/settings/Pref.h"
#include "people/items/ItemVal.h"

namespace VellPackage::Tycoon::Adoptor {

// The tuning of the town's people.
class PrefAdoptor : public Pref<PrefAdoptor> {
 public:
  // The amount of each effect that counts as one unit when a player weighs a house.
  struct WeightBase {
    int cond = 0, pow = 0, agi = 0, ctr = 0, chm = 0;

    static void Describe(TypeBuilder<WeightBase>& type);
  };

  static void Describe(TypeBuilder<PrefAdoptor>& type);

  void LoadPref() override {}
  void SavePref() override {}
  void ResetPref() override {}

  // Percent of new visitors who come as recruits, and of those who are former players.
  int ratioRecruitPeople = 0, ratioRecruitRetirePeople = 0;
  // Percent chance of leaving a house after an action.
  int ratioPeopleExitHouse = 0;
  // The least condition a player needs to act, by training intensity.
  std::vector<int> actRequireMinCond;
  std::vector<Ref<ItemVal>> defaultShopItem, defaultHairShopItem;
  // The sponsors that make an offer to a new club.
  std::vector<std::string> defaultSponsor;
  WeightBase houseEffectWeightBase;

 private:
  void CheckData() const;
};

}  // namespace VellPackage::Tycoon::Adoptor
