#pragma once

#include "core/events/VellAction.h"
#include "people/Character.h"
#include "people/actions/DelayedFieldAction.h"

namespace VellPackage::Tycoon::Adoptor {

// Improves the player who performs at its action point.
class FieldActionStatUp : public DelayedFieldAction {
 public:
  static void Describe(TypeBuilder<FieldActionStatUp>& type);

  // With what really changed. A house's own effects raise it too.
  static inline VellAction<Ref<Character>, EffectOptionTable> OnFieldActionStatUpRaise;

  void StartAction(Handle<PeopleEntityControl> people) override;

  EffectOption option;

 private:
  void TakeEffect() override;

  Ref<Character> cha;
};

}  // namespace VellPackage::Tycoon::Adoptor
