#pragma once

#include "people/actions/FieldActionPoint.h"

namespace VellPackage::Tycoon::Adoptor {

// An action that takes effect once a person has kept at it for a while, unless the clock is paused by then.
class DelayedFieldAction : public Component, public IFieldActionPoint {
 public:
  static void Describe(TypeBuilder<DelayedFieldAction>& type);

  void EndAction(Handle<PeopleEntityControl> people) override;
  void RaiseEffect();

  // In seconds.
  float activeTime = 2;
  bool isInvoked = false;

 protected:
  void ScheduleEffect();
  virtual void TakeEffect() = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor
