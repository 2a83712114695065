#pragma once

#include <deque>
#include <map>

#include "engine/base/OrderedMap.h"
#include "engine/fsm/FsmAction.h"
#include "engine/scene/Component.h"

namespace engine {

class StateGraph;
struct FsmState;
struct Transition;

// Runs a graph. It starts on the frame after it was enabled, or with the first event that reaches it, and forgets its
// state, without running any exit action, when it is disabled.
//
// An event from outside is handled at once. One sent from inside the machine's own actions is taken when that call
// returns: the state's remaining actions are skipped, and of several such events the last that leads somewhere wins.
class StateMachine : public Component {
 public:
  static void Describe(TypeBuilder<StateMachine>& type);
  void Read(const Data& data, DataReader& reader);

  // An event without a transition is dropped.
  void SendEvent(const std::string& event);
  void GoToState(const std::string& name);
  // Retraces the states in which the machine has rested, one a call; those it only passed through are skipped.
  void GoToPreviousState();
  // Ends the machine for good, also from inside one of its own actions.
  void Stop();

  // Empty before the start.
  const std::string& ActiveStateName() const;
  // Whether the active state itself, any-state transitions aside, answers the event.
  bool HasTransition(const std::string& event) const;

  // The graph must declare the variable.
  Variant GetVariable(const std::string& name) const;
  void SetVariable(const std::string& name, Variant value);

 private:
  using Actions = std::vector<std::unique_ptr<FsmAction>>;

  struct Move {
    const FsmState* target = nullptr;
    bool back = false;
  };

  void OnCreated() override;
  void OnDisabled() override;
  void Update() override;
  void CheckGraph();

  bool EnsureStarted();
  void Request(const std::string& target);
  // Runs `work` and then all that follows from it, unless a call further up the stack is already doing so.
  template <class Work>
  void Run(Work work);
  bool Step();
  void TakeMove();
  void Leave();
  void Remember(const FsmState* state);
  bool StartNextAction();
  void UpdateActions();
  void RunAtOnce(const Actions& prototypes);
  void Call(FsmAction& action, void (FsmAction::*hook)());
  const Actions& OwnCopyOf(const Actions& prototypes);

  const StateGraph* graph_ = nullptr;
  OrderedMap<std::string, Variant> variables_;  // Those that were set.
  std::map<const Actions*, Actions> copies_;

  const FsmState* active_ = nullptr;
  size_t startedActions_ = 0;
  int64_t createdFrame_ = -1;
  int64_t actionFrame_ = -1;  // When an action was last started.
  bool rested_ = false;
  std::deque<const FsmState*> history_;

  Move move_;
  std::deque<const Transition*> reactions_;
  std::deque<std::string> heldEvents_;  // Sent between two states; the next one gets them.
  bool busy_ = false;
  bool leaving_ = false;
};

}  // namespace engine
