#pragma once

#include "core/model/ModelList.h"
#include "engine/scene/Node.h"
#include "town/effects/EffectOption.h"
#include "town/effects/UnlockCond.h"
#include "town/field/Arbeit.h"

namespace VellPackage::Tycoon {

// A row of the building catalogue: one grade of one family of houses.
class House : public ModelList<House> {
 public:
  static void Describe(TypeBuilder<House>& type);

  // The row of that id, or the first grade of that family ("hGym"); null when there is neither.
  static const House* FindRowOrFamily(const std::string& idOrFamily);
  // Whether some house with that effect is both unlocked and affordable.
  static bool CanBuildHouseOf(EffectType type);

  bool HasEffect(EffectType type) const;
  float GetEffectMagnitude(EffectType type) const;
  EffectType MainOptionType() const { return effectOption.at(0).type; }
  // What this house gains from having `other` beside it.
  float GetSideBonusEffectWith(const House* other) const;

  std::string nameCode, descCode;
  bool isDirectBuildable = false;
  // How many rows it reaches beyond its own cell: 0 or 1.
  uint8_t houseAreaType = 0;
  // Both empty for a house that cannot be entered.
  std::string interiorSceneName, InteriorEventName;
  const Sprite* showcaseSprite = nullptr;
  Handle<Node> exteriorPrefab;
  std::vector<EffectOption> effectOption;
  // In ticks.
  float effectInterval = 0;
  // Extra effects, one of which a player gets now and then.
  std::vector<EffectOption> facilitySlot;
  Color mainColor;
  int grade = 0;
  int playerCapacity = 0, peopleCapacity = 0;
  // Also the price of upgrading into this row.
  Cost buildCost;
  std::string upgradedHouse;
  std::vector<UnlockCond> unlockCond;
  float sideHouseBonusEffect = 0;
  // A gift shop's first entry is its number of stands.
  std::vector<float> extraData;
  ArbeitOption arbeitOption;

 private:
  void FindArt();
  void CheckData() const;
};

}  // namespace VellPackage::Tycoon
