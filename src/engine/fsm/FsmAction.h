#pragma once

#include <string>

#include "engine/reflect/TypeInfo.h"

namespace engine {

class StateGraph;
class StateMachine;

// A parameter of an action: a constant, or with `~name` the present value of one of the graph's variables.
struct FsmValue {
  Variant constant;
  std::string variable;

  static void Describe(TypeBuilder<FsmValue>& type);
  void Read(const Data& data, DataReader& reader);

  bool IsNone() const { return variable.empty() && KindOf(constant) == VariantKind::None; }
  bool operator==(const FsmValue&) const = default;
};

// One line of a state. Its described fields are its parameters, and every machine has its own copy of it.
class FsmAction : public Object {
 public:
  static void Describe(TypeBuilder<FsmAction>& type);

  // The actions below this one start once it has finished.
  void Finish() { finished_ = true; }
  bool IsFinished() const { return finished_; }

  // For the data check: whether the action takes its machine out of the state, or ends the machine, by itself.
  virtual bool LeavesState() const { return false; }

 protected:
  virtual void OnEnter() {}
  // Every frame until it finishes.
  virtual void OnUpdate() {}
  // When the state is left, for every action that was entered, finished or not.
  virtual void OnExit() {}
  // An action that never finishes answers false, to run beside those below it.
  virtual bool HoldsBackNext() const { return true; }

  StateMachine& Machine() const { return *machine_; }
  Variant ValueOf(const FsmValue& value) const;
  // Empty, or 0, for a value of another kind.
  std::string StringOf(const FsmValue& value) const;
  float FloatOf(const FsmValue& value) const;
  // For the data check: a constant's kind, or that of the value with which the variable is declared.
  VariantKind DeclaredKindOf(const FsmValue& value) const;

 private:
  friend class StateGraph;
  friend class StateMachine;

  const StateGraph* graph_ = nullptr;  // Set in the graph's own copy.
  StateMachine* machine_ = nullptr;    // The owner.
  bool finished_ = false;
};

// An action that does one thing at once, when its state is entered or, with `actInExitState`, when it is left.
class InstantAction : public FsmAction {
 public:
  static void Describe(TypeBuilder<InstantAction>& type);

  bool actInExitState = false;

 protected:
  virtual void Act() = 0;
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace engine
