/*
 * Registers the state machine types for reflection and gives the basic actions their short forms.
 */
#include "engine/fsm/ActionForms.h"
#include "engine/fsm/BasicActions.h"
#include "engine/fsm/StateGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterFsm() {
  Register<GraphFile>();
  Register<StateGraph>();
  Register<StateMachine>();
  Register<WaitAction>();
  Register<SendAction>();
  Register<GotoAction>();
  Register<LetAction>();

  // Class and field are looked up by these names when a line is read, so a renamed field must be
  // renamed here too.
  ActionForms::Add("wait", "WaitAction", "seconds");
  ActionForms::Add("waitReal", "WaitAction", "seconds", "{realTime: true}");
  ActionForms::Add("send", "SendAction", "event");
  ActionForms::Add("goto", "GotoAction", "state");
  ActionForms::Add("let", "LetAction", "values");
}

}  // namespace engine
