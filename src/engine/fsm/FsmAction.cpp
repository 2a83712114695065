/*
 * Reads action parameters and resolves them at the time of use, either from the constant or from
 * the machine's variables, and gives instant actions their enter and exit behaviour.
 */
#include "engine/fsm/FsmAction.h"

#include "engine/assets/data/Data.h"
#include "engine/fsm/StateGraph.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void FsmValue::Describe(TypeBuilder<FsmValue>& type) {
  type.Reader<&FsmValue::Read>();
  type.CopiedWhole();
}

void FsmValue::Read(const Data& data, DataReader&) {
  // `~depth` names the variable `depth`, while the quoted "~depth" is plain text.
  if (data.IsScalar() && !data.IsQuoted() && data.AsString().starts_with('~')) {
    variable = data.AsString().substr(1);
  } else {
    constant = data.AsVariant();
  }
}

void FsmAction::Describe(TypeBuilder<FsmAction>&) {}

Variant FsmAction::ValueOf(const FsmValue& value) const {
  return value.variable.empty() ? value.constant : machine_->GetVariable(value.variable);
}

std::string FsmAction::StringOf(const FsmValue& value) const {
  const Variant result = ValueOf(value);
  const std::string* text = std::get_if<std::string>(&result);
  return text ? *text : "";
}

float FsmAction::FloatOf(const FsmValue& value) const {
  const Variant result = ValueOf(value);
  // A number written without a fraction, as in `wait: 2`, may arrive as an int.
  if (const int* whole = std::get_if<int>(&result)) return static_cast<float>(*whole);
  const float* number = std::get_if<float>(&result);
  return number ? *number : 0;
}

VariantKind FsmAction::DeclaredKindOf(const FsmValue& value) const {
  // Goes by the graph, not the machine, as the graph's own copy has no machine.
  return KindOf(value.variable.empty() ? value.constant : graph_->variables.GetOr(value.variable));
}

void InstantAction::Describe(TypeBuilder<InstantAction>& type) {
  type.Base<FsmAction>();
  type.Field<&InstantAction::actInExitState>();
}

void InstantAction::OnEnter() {
  // Finishes even if the act is still to come on exit, so that the actions below are not held
  // back.
  if (!actInExitState) Act();
  Finish();
}

void InstantAction::OnExit() {
  if (actInExitState) Act();
}

}  // namespace engine
