/*
 * Gives a club player the benefit of performing at an action point, and passers-by nothing.
 * StartAction remembers the character, and TakeEffect later adds the selected house's bonus to the
 * option and raises the event with the adjusted effect.
 */
#include "people/actions/FieldActionStatUp.h"

#include "engine/reflect/TypeBuilder.h"
#include "people/SharedControlAD.h"
#include "people/crowd/PeopleEntityControl.h"
#include "town/TycoonState.h"

namespace VellPackage::Tycoon::Adoptor {

void FieldActionStatUp::Describe(TypeBuilder<FieldActionStatUp>& type) {
  type.Base<DelayedFieldAction>();
  type.Field<&FieldActionStatUp::option>();
}

void FieldActionStatUp::StartAction(Handle<PeopleEntityControl> people) {
  if (people->people->charUID == People::kPasserBy) return;
  cha = SharedControlAD::Instance->GetCharacer(people->people->charUID);
  if (cha) ScheduleEffect();
}

void FieldActionStatUp::TakeEffect() {
  const Ref<HouseVal> house = TycoonState::Instance->selectedHouse;
  // The fraction is dropped, so a bonus of 2.9 adds 2; with no selected house it is 0.
  const int sideBonus = house ? TruncateToInt(house->sideBonueEffect) : 0;
  const EffectOptionTable effect = EffectOptionTable({option}) + static_cast<float>(sideBonus);
  OnFieldActionStatUpRaise.Raise(cha, SharedControlAD::Instance->AdjustEffect(cha, effect, true));
}

}  // namespace VellPackage::Tycoon::Adoptor
