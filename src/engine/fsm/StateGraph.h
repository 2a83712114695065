#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/data/Data.h"
#include "engine/base/OrderedMap.h"
#include "engine/fsm/FsmAction.h"

namespace engine {

using ActionList = std::vector<std::unique_ptr<FsmAction>>;

// What an event does: it leads to the state `target`, or else runs `reaction` without leaving the active state.
struct Transition {
  std::string target;
  ActionList reaction;
  Data source;
};

using Transitions = OrderedMap<std::string, const Transition*>;

struct FsmState {
  std::string name;
  ActionList actions;
  ActionList exitActions;
  Transitions transitions;  // Its own, then those of its groups.
  std::string next;         // Where it goes once every action has finished; empty to stay.
  bool isFinal = false;     // Meant to have no way out.
  Data source;
};

// One file under data/Graph. It only has a meaning together with the other files of its graph.
class GraphFile : public Asset {
 public:
  static void Describe(TypeBuilder<GraphFile>& type);
  void Read(const Data& data, DataReader& reader);

  Data contents;
};

// The states and transitions that the machines of one template share. docs/data.md gives the format.
class StateGraph : public Asset {
 public:
  // As a target: the state in which the machine last rested.
  static constexpr std::string_view kPrevious = "previous";

  // `data` is the graph itself, or the name of a file or of a folder of files under data/Graph.
  static const StateGraph* From(const Data& data);

  // Null when there is none.
  const FsmState* FindState(const std::string& name) const;
  // The state's transition for the event, or else the any-state one.
  const Transition* FindTransition(const FsmState& state, const std::string& event) const;

  // Takes note of an action that was read for this graph.
  void Adopt(FsmAction& action) const { action.graph_ = this; }
  // Reports states with no way in or no way out.
  void CheckConnections() const;

  std::string start;
  OrderedMap<std::string, Variant> variables;
  OrderedMap<std::string, std::unique_ptr<FsmState>> states;
  Transitions anyState;
  std::vector<std::unique_ptr<Transition>> allTransitions;

 private:
  std::vector<std::string> TargetsOf(const FsmState& state) const;
};

}  // namespace engine
