/*
 * Turns button clicks into moves of the running tutorial or events for the tips' machine. Both
 * actions share isClicked: a handled click may raise it, a delayed call lowers it, and clicks in
 * between are dropped.
 */
#include "ui/tutorial/menus/TutorialButtons.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/menus/TuFsmEntity.h"

namespace VellPackage {

void DebouncedButtonAction::IgnoreClicksFor(float seconds) {
  isClicked = true;
  // OnDisabled cancels this call, which is why OnEnabled has to lower the flag itself.
  CallAfter(seconds, [this] { isClicked = false; });
}

void Describe(EnumBuilder<OnButtonTuto::ActionType>& type) {
  using enum OnButtonTuto::ActionType;
  type.Values<Next, Branch>();
}

void OnButtonTuto::Option::Describe(TypeBuilder<Option>& type) {
  type.Fields<&Option::useCondition, &Option::tutorialStates, &Option::branchIndex, &Option::allowFastRepeatClick>();
}

void OnButtonTuto::Describe(TypeBuilder<OnButtonTuto>& type) {
  type.Base<DebouncedButtonAction>();
  type.Fields<&OnButtonTuto::type, &OnButtonTuto::option>();
}

void OnButtonTuto::ButtonAct() {
  constexpr float kRestSeconds = 0.1f;
  const Handle<TutorialManager> tutorials = TutorialManager::Instance();
  if (isClicked || !tutorials->IsInTutorial()) return;
  if (!option.useCondition || tutorials->IsInTutorialState(option.tutorialStates)) {
    type == ActionType::Next ? tutorials->NextTutorial() : tutorials->BranchTutorial(option.branchIndex);
  }
  // The rest starts even if the state condition failed, so a click in a wrong state also blocks
  // those of the next 0.1 seconds.
  if (!option.allowFastRepeatClick) IgnoreClicksFor(kRestSeconds);
}

void OnButtonTuFsmEvent::Describe(TypeBuilder<OnButtonTuFsmEvent>& type) {
  type.Base<DebouncedButtonAction>();
  type.Field<&OnButtonTuFsmEvent::isDontRepeat>();
  type.Field<&OnButtonTuFsmEvent::eventName>().Shorthand();
}

void OnButtonTuFsmEvent::ButtonAct() {
  constexpr float kRestSeconds = 1;
  if (isClicked) return;
  TuFsmEntity::SendEvent(eventName);
  if (isDontRepeat) IgnoreClicksFor(kRestSeconds);
}

}  // namespace VellPackage
