/*
 * The basic actions wait, send an event, jump to a state and set variables. All but the wait act
 * through the machine that owns them.
 */
#include "engine/fsm/BasicActions.h"

#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace engine {

void WaitAction::Describe(TypeBuilder<WaitAction>& type) {
  type.Base<FsmAction>();
  type.Fields<&WaitAction::seconds, &WaitAction::realTime>();
}

// Set anew on each entry, because the same object serves every visit to the state.
void WaitAction::OnEnter() { remaining_ = FloatOf(seconds); }

void WaitAction::OnUpdate() {
  remaining_ -= realTime ? Time::RealDelta() : Time::Delta();
  // With frames of 0.5 seconds, `wait: 1.5` finishes on the third update.
  if (remaining_ <= 0) Finish();
}

void SendAction::Describe(TypeBuilder<SendAction>& type) {
  type.Base<InstantAction>();
  type.Field<&SendAction::event>();
}

void SendAction::Act() { Machine().SendEvent(StringOf(event)); }

void GotoAction::Describe(TypeBuilder<GotoAction>& type) {
  type.Base<InstantAction>();
  type.Field<&GotoAction::state>();
}

void GotoAction::Act() { Machine().GoToState(StringOf(state)); }

void LetAction::Describe(TypeBuilder<LetAction>& type) {
  type.Base<InstantAction>();
  type.Field<&LetAction::values>();
}

void LetAction::Act() {
  // Each value is resolved just before it is set, so it sees the variables set earlier in the
  // loop.
  for (const auto& [name, value] : values) Machine().SetVariable(name, ValueOf(value));
}

}  // namespace engine
