/*
 * Sends the events that hold, resume and complete the walks of people, and scores houses for them.
 * The first three functions are exposed as methods and need no instance: they reach the walker
 * through the shared selection in TycoonStateAD. The score combines the character's likings, the
 * house's effects and the units from PrefAdoptor.
 */
#include "people/SharedControlAD.h"

#include <algorithm>

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/PrefAdoptor.h"
#include "people/TycoonStateAD.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/crowd/PeopleManager.h"

namespace VellPackage::Tycoon::Adoptor {

void SharedControlAD::Describe(TypeBuilder<SharedControlAD>& type) {
  type.Base<SharedControl>();
  using T = SharedControlAD;
  type.Methods<&T::PeopleToPortalEnd, &T::PauseSelectedPeople, &T::ResumeSelectedPeople>();
}

void SharedControlAD::PeopleToPortalEnd() { FsmEntity::SendEvent("PORTAL_COMPLETE"); }

void SharedControlAD::PauseSelectedPeople() {
  // Without a selected walker this does nothing, so a caller needn't check first.
  if (TycoonStateAD::selectedPeople) TycoonStateAD::selectedPeople->SendEvent("PAUSE");
}

void SharedControlAD::ResumeSelectedPeople() {
  if (TycoonStateAD::selectedPeople) TycoonStateAD::selectedPeople->SendEvent("RESUME");
}

void SharedControlAD::RemoveAllPeopleInHouse(const Ref<HouseVal>& house) {
  if (PeopleManager::Instance) PeopleManager::Instance->PeopleAllOutFromHouse(house);
}

int SharedControlAD::GetHouseWeight(const House* house, const Ref<Character>& cha) {
  constexpr float kRestPerIntensity = -0.8f;
  const Character::StatWeight& liking = *cha->statWeight;
  const EffectOptionTable effect(house->effectOption);
  const PrefAdoptor::WeightBase& base = PrefAdoptor::Instance->houseEffectWeightBase;
  // Rest counts 1.8 times at the lightest training intensity, and 0.2 times at the hardest.
  const float restFactor = static_cast<float>(GetTrainingHardType() - 1) * kRestPerIntensity + 2 - 1;
  // Liking times the number of units in the effect: weight 2, magnitude 15 and unit 10 give 3. The
  // unit must not be zero, which PrefAdoptor::CheckData demands of the settings.
  const auto term = [](float weight, float magnitude, int unit) {
    return weight * magnitude / static_cast<float>(unit);
  };
  // The fractions are added before the cut, so terms of 0.6 and 0.7 give 1, where cutting each one
  // first would give 0.
  return TruncateToInt(term(liking.cond * restFactor, effect.recoveryCnd, base.cond) +
                       term(liking.pow, effect.powExp, base.pow) + term(liking.agi, effect.agiExp, base.agi) +
                       term(liking.ctr, effect.ctrExp, base.ctr) + term(liking.chm, effect.chmExp, base.chm));
}

}  // namespace VellPackage::Tycoon::Adoptor
