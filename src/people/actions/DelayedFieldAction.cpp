#include "people/actions/DelayedFieldAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "town/clock/TimeTickControl.h"

namespace VellPackage::Tycoon::Adoptor {

void DelayedFieldAction::Describe(TypeBuilder<DelayedFieldAction>& type) {
  type.Base<Component>();
  type.Field<&DelayedFieldAction::activeTime>();
}

void DelayedFieldAction::ScheduleEffect() {
  isInvoked = false;
  CallAfter(activeTime, [this] { RaiseEffect(); });
}

void DelayedFieldAction::EndAction(Handle<PeopleEntityControl>) {
  isInvoked = true;
  // Else the next person here would clear the flag and be served twice.
  CancelDelayedCalls();
}

void DelayedFieldAction::RaiseEffect() {
  if (isInvoked || (TimeTickControl::Instance && TimeTickControl::Instance->IsPaused())) return;
  TakeEffect();
}

}  // namespace VellPackage::Tycoon::Adoptor
