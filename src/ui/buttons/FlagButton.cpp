/*
 * Checks the condition at the moment of the click and passes the click on to Button only if it
 * holds. Nothing is watched in between, so a changed flag counts from the next tap.
 */
#include "ui/buttons/FlagButton.h"

#include "core/flags/Flag.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage {

void Describe(EnumBuilder<FlagButton::EnableCondition>& type) {
  using enum FlagButton::EnableCondition;
  type.Values<Equal, Not, Above, Below>();
}

void FlagButton::Describe(TypeBuilder<FlagButton>& type) {
  using T = FlagButton;
  type.Base<Button>();
  type.Fields<&T::flagName, &T::num, &T::enableCondition, &T::disableOnTutorialState>();
}

void FlagButton::OnPointerClick(const PointerEvent& event) {
  if (ConditionCheck()) Button::OnPointerClick(event);
}

// The tutorial lock comes first and blocks whatever the flag says. Without a flag store or a flag
// name there is no condition, so the tap counts.
bool FlagButton::ConditionCheck() {
  const Handle<TutorialManager> tutorial = TutorialManager::Instance();
  if (disableOnTutorialState && tutorial->IsInTutorial()) return false;
  if (!Flag::Instance || flagName.empty()) return true;

  int value = 0;
  if (!tutorial->TryGetFlag(flagName, value)) value = Flag::Instance->GetFlag(flagName);
  switch (enableCondition) {
    case EnableCondition::Equal: return value == num;
    case EnableCondition::Not: return value != num;
    // With `num` 3, a value of 3 passes and 2 doesn't.
    case EnableCondition::Above: return value >= num;
    case EnableCondition::Below: return value <= num;
  }
  return true;
}

}  // namespace VellPackage
