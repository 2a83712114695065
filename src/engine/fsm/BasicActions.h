#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/fsm/FsmAction.h"

// The actions that every graph has.
namespace engine {

// `wait: 1.5`, on scaled time, or `waitReal: 1.5`. It lasts at least until the next frame.
class WaitAction : public FsmAction {
 public:
  static void Describe(TypeBuilder<WaitAction>& type);

  FsmValue seconds;
  bool realTime = false;

 private:
  void OnEnter() override;
  void OnUpdate() override;

  float remaining_ = 0;
};

// `send: EVENT`, to the action's own machine.
class SendAction : public InstantAction {
 public:
  static void Describe(TypeBuilder<SendAction>& type);

  FsmValue event;

 private:
  void Act() override;
};

// `goto: state`, where the state may be `previous` or a variable that holds its name.
class GotoAction : public InstantAction {
 public:
  static void Describe(TypeBuilder<GotoAction>& type);

  bool LeavesState() const override { return true; }

  FsmValue state;

 private:
  void Act() override;
};

// `let: {variable: value}`
class LetAction : public InstantAction {
 public:
  static void Describe(TypeBuilder<LetAction>& type);

  OrderedMap<std::string, FsmValue> values;

 private:
  void Act() override;
};

}  // namespace engine
