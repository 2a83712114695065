/*
 * Binds the rows of the building catalogue to their fields, completes them with art after loading
 * and checks them against the rules that the town code relies on. The remaining methods answer
 * questions about a row's effects, its price and what it gains from a neighbour. Rows refer to
 * each other by id, so an upgrade chain is followed by looking up upgradedHouse until it is empty.
 */
#include "town/field/House.h"

#include <algorithm>

#include "economy/Wallet.h"
#include "engine/base/Strings.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/DataRule.h"
#include "town/RowArt.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon {
namespace {

// Field::UpgradeHouse swaps the id of a standing house without looking at the cells around it. A
// next grade with a larger area would therefore reach into another row.
void CheckUpgrade(const House& house) {
  const House* next = House::Find(house.upgradedHouse);
  CheckRule(next != nullptr, "no such house: " + house.upgradedHouse);
  // The checks below read the next row, so they need one to exist.
  if (!next) return;
  CheckRule(next->grade == house.grade + 1, "an upgrade must lead to the next grade");
  CheckRule(next->houseAreaType == house.houseAreaType, "an upgrade must keep the house's area");
}

// The game recognises these families by a part of the id, and gives contents only to a newly built first grade.
void CheckFamilyWithContents(const House& house) {
  const struct {
    const char* mark;
    std::string family;
  } kFamilies[] = {{"Gift", "hGift"}, {"hTraining", "hTraining"}, {"hBeauty", "hBeauty"}};
  for (const auto& [mark, family] : kFamilies) {
    if (!Contains(house.id, mark)) continue;
    // The number in the id is one above the grade: "hGift02" must have grade 1. An id that merely
    // contains the mark, with something else around it, is reported.
    CheckRule(house.id == family + "0" + std::to_string(house.grade + 1), "the id reads as one of " + family);
  }
  // The town groups this family by its exact id, so a numbered sibling would end up in no group.
  if (Contains(house.id, "hLiving"))
    CheckRule(house.id == "hLiving" && house.upgradedHouse.empty(), "hLiving can have no grades and no siblings");
  if (Contains(house.id, "hGift"))
    CheckRule(!house.extraData.empty() && house.extraData[0] >= 1, "a gift shop's extraData starts with its stands");
}

}  // namespace

void House::Describe(TypeBuilder<House>& type) {
  using T = House;
  type.Base<ModelList<House>>();
  type.Field<&T::nameCode>().Names("text");
  type.Field<&T::descCode>().Names("text");
  type.Fields<&T::isDirectBuildable, &T::houseAreaType, &T::InteriorEventName, &T::showcaseSprite>();
  type.Field<&T::interiorSceneName>().Names("scene");
  type.OptionalFields<&T::exteriorPrefab>();
  type.Fields<&T::effectOption, &T::effectInterval, &T::facilitySlot, &T::mainColor, &T::grade, &T::playerCapacity,
              &T::peopleCapacity, &T::buildCost, &T::upgradedHouse, &T::unlockCond, &T::sideHouseBonusEffect,
              &T::extraData, &T::arbeitOption>();
  type.AfterLoad<&T::FindArt>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void House::FindArt() {
  // The model's path comes from the id, as in "House/hGym01", so renaming a row also changes which
  // art it asks for.
  RowArt::FindModel(exteriorPrefab, "House/" + id);
  RowArt::FindIcon(showcaseSprite, id);
}

// The id is tried as it stands first, which is how "hLiving" is found although it has no number;
// "hGym" then falls back to "hGym01".
const House* House::FindRowOrFamily(const std::string& idOrFamily) {
  const House* row = Find(idOrFamily);
  return row ? row : Find(idOrFamily + "01");
}

bool House::CanBuildHouseOf(EffectType type) {
  return std::ranges::any_of(list, [type](const House* house) {
    return house->HasEffect(type) && !SharedControl::IsLocked(house->unlockCond) &&
           Wallet::Instance->IsExistCredit({house->buildCost});
  });
}

bool House::HasEffect(EffectType type) const { return FindEffect(effectOption, type) != nullptr; }

// Zero also stands for a missing effect; HasEffect tells the two apart.
float House::GetEffectMagnitude(EffectType type) const {
  const EffectOption* option = FindEffect(effectOption, type);
  return option ? option->magnitude : 0;
}

// The gain is the other house's value, not this one's. If this house has 2 and the other 3, this
// one gains 3 and the other 2. A value of 0 on either side, or the same main effect, gives nothing
// to both.
float House::GetSideBonusEffectWith(const House* other) const {
  if (sideHouseBonusEffect == 0 || MainOptionType() == other->MainOptionType()) return 0;
  return other->sideHouseBonusEffect;
}

void House::CheckData() const {
  constexpr int kTopGrade = 2;
  // MainOptionType reads the first entry, so the list must not be empty.
  CheckRule(!effectOption.empty(), "a house needs at least one effect");
  CheckRule(grade >= 0 && grade <= kTopGrade, "grade must be 0, 1 or 2");
  // The field is unsigned, so the upper bound is enough.
  CheckRule(houseAreaType <= 1, "houseAreaType must be 0 or 1");
  CheckRule(interiorSceneName.empty() == InteriorEventName.empty(), "an interior needs both its scene and its event");
  if (id == "hLobby01" || id == "hLiving") CheckRule(houseAreaType == 0, "the first houses must take one cell");
  if (!upgradedHouse.empty()) CheckUpgrade(*this);
  CheckFamilyWithContents(*this);
  RowArt::CheckModel(exteriorPrefab, "House");
}

}  // namespace VellPackage::Tycoon
