/*
 * Runs a state graph for one component. Updates, events and jumps all go through Run, which does
 * the work and then repeats Step until nothing is left to do. Work that arrives while Run is busy,
 * as from inside an action, merely leaves a request: a pending move, a queued reaction or a held
 * event. Step takes these in a fixed order of urgency, so states change between actions and never
 * in the middle of one. Each machine works on its own copies of the graph's actions, made when
 * first needed.
 */
#include "engine/fsm/StateMachine.h"

#include <algorithm>

#include "engine/fsm/StateGraph.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace engine {
namespace {

constexpr size_t kHistoryLength = 32;
constexpr int kMostStepsAtOnce = 2000;

}  // namespace

void StateMachine::Describe(TypeBuilder<StateMachine>& type) {
  type.Base<Component>();
  type.Field<&StateMachine::graph_>();
  type.Reader<&StateMachine::Read>();
  type.Check<&StateMachine::CheckGraph>(CheckedBy::DataCheck);
  type.Methods<&StateMachine::SendEvent>();
}

void StateMachine::Read(const Data& data, DataReader&) { graph_ = StateGraph::From(data); }

void StateMachine::CheckGraph() {
  if (graph_) graph_->CheckConnections();
}

void StateMachine::OnCreated() { createdFrame_ = Time::FrameCount(); }

// Forgets the run without calling any exit action. Variables and action copies are kept, so a
// machine that is switched on again begins at the start state with the variables as they were.
void StateMachine::OnDisabled() {
  active_ = nullptr;
  move_ = {};
  reactions_.clear();
  heldEvents_.clear();
  history_.clear();
}

void StateMachine::Update() {
  if (active_) {
    Run([this] { UpdateActions(); });
  } else if (Time::FrameCount() > createdFrame_) {
    EnsureStarted();
  }
}

void StateMachine::Stop() { SetEnabled(false); }

bool StateMachine::EnsureStarted() {
  if (!graph_ || !IsAlive() || !IsActiveAndEnabled()) return false;
  // Inside a busy Run this merely requests the start, so active_ is still null and the answer is
  // false.
  if (!active_ && !move_.target) Run([this] { Request(graph_->start); });
  return active_ != nullptr;
}

void StateMachine::SendEvent(const std::string& event) {
  // Switched off and on again inside its own action, as a pooled object is: the new run has yet to begin.
  const bool restarting = !EnsureStarted() && move_.target;
  // While a state is being left, the event is meant for the state that comes next, so it waits
  // until that one is in place.
  if (leaving_ || restarting) return heldEvents_.push_back(event);
  if (!active_) return;

  const Transition* transition = graph_->FindTransition(*active_, event);
  if (!transition) return;
  // A transition without a target is a reaction. Of several moves asked for before the next step,
  // the last one counts.
  Run([&] { transition->target.empty() ? reactions_.push_back(transition) : Request(transition->target); });
}

void StateMachine::GoToState(const std::string& name) {
  if (EnsureStarted()) Run([&] { Request(name); });
}

void StateMachine::GoToPreviousState() { GoToState(std::string(StateGraph::kPrevious)); }

const std::string& StateMachine::ActiveStateName() const {
  static const std::string none;
  return active_ ? active_->name : none;
}

bool StateMachine::HasTransition(const std::string& event) const {
  // Looks at the state's own and its groups' transitions, not at the any-state ones.
  return active_ && active_->transitions.contains(event);
}

Variant StateMachine::GetVariable(const std::string& name) const {
  if (const Variant* value = variables_.Find(name)) return *value;
  if (const Variant* initial = graph_ ? graph_->variables.Find(name) : nullptr) return *initial;
  ReportMissing("graph variable", name);
  return {};
}

void StateMachine::SetVariable(const std::string& name, Variant value) {
  if (!graph_ || !graph_->variables.contains(name)) return ReportMissing("graph variable", name);
  // Stored in the machine and found before the graph's declared value, which other machines share
  // and which stays unchanged.
  variables_.Set(name, std::move(value));
}

void StateMachine::Request(const std::string& target) {
  if (target == StateGraph::kPrevious) {
    // With an empty history the request has no effect.
    if (!history_.empty()) move_ = {history_.back(), true};
  } else if (const FsmState* state = graph_->FindState(target)) {
    move_ = {state, false};
  } else {
    ReportMissing("graph state", target);
  }
}

template <class Work>
void StateMachine::Run(Work work) {
  // A nested call leaves its request to the outer loop, so steps never run inside one another.
  if (busy_) return work();
  busy_ = true;
  work();
  for (int steps = 0; Step(); ++steps) {
    // Guards against states that pass on to each other without rest, which would otherwise hang
    // the frame.
    if (steps == kMostStepsAtOnce) {
      ReportFault(Name() + ": the graph goes round and round through state '" + ActiveStateName() + "'");
      break;
    }
  }
  // The state that is active now has come to rest, which lets TakeMove record it in the history.
  rested_ = true;
  busy_ = false;
}

// Does the most urgent thing; answers false when the machine has come to rest.
bool StateMachine::Step() {
  if (!reactions_.empty()) {
    const Transition* transition = reactions_.front();
    // Removed before it runs, because its actions may queue further reactions or switch the
    // machine off, which clears the queue.
    reactions_.pop_front();
    RunAtOnce(transition->reaction);
    return true;
  }
  if (move_.target) {
    TakeMove();
    return true;
  }
  if (!active_) return false;
  if (StartNextAction()) return true;

  // Held events wait until the new state has started all the actions it can for now.
  if (!heldEvents_.empty()) {
    const std::string event = std::move(heldEvents_.front());
    heldEvents_.pop_front();
    SendEvent(event);
    return true;
  }
  const Actions& actions = OwnCopyOf(active_->actions);
  // Without any actions the condition holds at once, so a state with just a `then` is passed
  // straight through.
  if (!active_->next.empty() && std::ranges::all_of(actions, &FsmAction::IsFinished)) Request(active_->next);
  return move_.target != nullptr;
}

void StateMachine::TakeMove() {
  // Cleared before leaving, so that a move requested by an exit action is kept and taken in the
  // next step, after this one.
  const Move move = std::exchange(move_, {});
  if (active_) {
    Leave();
    if (!active_) return;  // An exit action has switched the machine off.
    if (move.back) {
      // Going back uses up the entry: with history [A] and B active, `previous` leads to A and
      // leaves the history empty, without recording B.
      history_.pop_back();
    } else if (rested_) {
      Remember(active_);
    }
  }
  // A state that is entered again, directly or by way of passing states, is not its own predecessor.
  if (!history_.empty() && history_.back() == move.target) history_.pop_back();
  active_ = move.target;
  startedActions_ = 0;
  rested_ = false;
}

void StateMachine::Leave() {
  // Held by reference, since an action may switch the machine off and set active_ to null.
  const FsmState& state = *active_;
  const Actions& actions = OwnCopyOf(state.actions);
  leaving_ = true;
  // Actions that were never started get no exit call.
  for (size_t i = 0; i < startedActions_ && active_; ++i) Call(*actions[i], &FsmAction::OnExit);
  // Exit actions are merely entered, one after the other; they get no updates.
  RunAtOnce(state.exitActions);
  leaving_ = false;
}

void StateMachine::Remember(const FsmState* state) {
  history_.push_back(state);
  if (history_.size() > kHistoryLength) history_.pop_front();
}

bool StateMachine::StartNextAction() {
  const Actions& actions = OwnCopyOf(active_->actions);
  if (startedActions_ == actions.size()) return false;
  if (startedActions_ > 0) {
    const FsmAction& last = *actions[startedActions_ - 1];
    // An unfinished action blocks the ones below it, unless it allows them to run beside it.
    if (!last.IsFinished() && last.HoldsBackNext()) return false;
  }
  // UpdateActions skips this frame, so a newly entered action gets its first update in the next
  // one.
  actionFrame_ = Time::FrameCount();
  FsmAction& action = *actions[startedActions_++];
  // The copy is reused on each visit and may still be marked as finished from the last one.
  action.finished_ = false;
  Call(action, &FsmAction::OnEnter);
  return true;
}

void StateMachine::UpdateActions() {
  if (actionFrame_ == Time::FrameCount()) return;
  const Actions& actions = OwnCopyOf(active_->actions);
  // Stops as soon as an action asks for a move or switches the machine off.
  for (size_t i = 0; i < startedActions_ && active_ && !move_.target; ++i) {
    if (!actions[i]->IsFinished()) Call(*actions[i], &FsmAction::OnUpdate);
  }
}

// A move that one of the actions asks for ends the list.
void StateMachine::RunAtOnce(const Actions& prototypes) {
  // A move may already be pending when the list begins. It does not cut the list short; a
  // different one does.
  const FsmState* askedBefore = move_.target;
  for (const std::unique_ptr<FsmAction>& action : OwnCopyOf(prototypes)) {
    if (!active_ || move_.target != askedBefore) return;
    Call(*action, &FsmAction::OnEnter);
  }
}

// An action that fails counts as finished, so that the flow goes on.
void StateMachine::Call(FsmAction& action, void (FsmAction::*hook)()) {
  // Noted beforehand, because the hook may clear active_ before it throws.
  const FsmState* state = active_;
  try {
    (action.*hook)();
  } catch (const std::exception& error) {
    ReportFault(state->source.Where() + ": " + error.what());
    action.Finish();
  }
}

const StateMachine::Actions& StateMachine::OwnCopyOf(const Actions& prototypes) {
  // Keyed by the address of the graph's list, so the graph must stay in place as long as the
  // machine uses it.
  Actions& copies = copies_[&prototypes];
  // Fills the list on first use; later calls find it complete and return the same objects, with
  // whatever state they hold.
  while (copies.size() < prototypes.size()) {
    const FsmAction& prototype = *prototypes[copies.size()];
    const TypeInfo& type = TypeOf(prototype);
    FsmAction& copy = *copies.emplace_back(static_cast<FsmAction*>(type.makeObject().release()));
    Cloner(Cloner::Fields::All).Copy(type, AddressOf(copy), AddressOf(prototype));
    copy.machine_ = this;
  }
  return copies;
}

}  // namespace engine
