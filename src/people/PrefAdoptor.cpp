/*
 * Lists the fields of the people settings for reflection and attaches the check that runs on them
 * as a DataCheck. The nested weight type describes its own five numbers, so the settings can hold
 * it as one field. The check covers both those weights and the item catalogue.
 */
#include "people/PrefAdoptor.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "people/items/ItemChecks.h"
#include "town/DataRule.h"

namespace VellPackage::Tycoon::Adoptor {

void PrefAdoptor::WeightBase::Describe(TypeBuilder<WeightBase>& type) {
  using T = WeightBase;
  type.Fields<&T::cond, &T::pow, &T::agi, &T::ctr, &T::chm>();
}

void PrefAdoptor::Describe(TypeBuilder<PrefAdoptor>& type) {
  using T = PrefAdoptor;
  constexpr int kTrainingIntensities = 3;
  type.Base<Pref<PrefAdoptor>>();
  type.Fields<&T::ratioRecruitPeople, &T::ratioRecruitRetirePeople, &T::ratioPeopleExitHouse>();
  type.Field<&T::actRequireMinCond>().Size(kTrainingIntensities);
  type.Fields<&T::defaultShopItem, &T::defaultHairShopItem>();
  type.Field<&T::defaultSponsor>().Names("sponsor");
  type.Field<&T::houseEffectWeightBase>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

void PrefAdoptor::CheckData() const {
  const WeightBase& base = houseEffectWeightBase;
  // The smallest of the five speaks for all, so a single zero, such as agi = 0 beside four tens,
  // fails the rule. GetHouseWeight divides by these units.
  CheckRule(std::min({base.cond, base.pow, base.agi, base.ctr, base.chm}) > 0,
            "houseEffectWeightBase must be positive");
  CheckItemCatalogue();
}

}  // namespace VellPackage::Tycoon::Adoptor
