/*
 * Loads graphs by name or from inline data, answers lookups of states and transitions, and checks
 * that every state can be entered and left. A named graph is gathered from its files, read once
 * and shared from then on; the asset store owns it. The connection check walks from the start
 * along every target that a state's actions and transitions may lead to, and reports the states it
 * has not reached.
 */
#include "engine/fsm/StateGraph.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/data/DataFiles.h"
#include "engine/fsm/BasicActions.h"
#include "engine/fsm/GraphReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

const std::string kFolder = "Graph";

std::vector<const Data*> FilesOf(const Data& name) {
  std::vector<std::string> paths = DataFiles::List(kFolder + "/" + name.AsString());
  // If the name lists no files as a folder, it is taken as the name of a single file.
  if (paths.empty()) paths.push_back(kFolder + "/" + name.AsString());
  std::vector<const Data*> files;
  for (const std::string& path : paths) {
    // Assets are found by their path below the folder: "Graph/Menu/Top" is looked up as
    // "Menu/Top".
    const auto* file = Assets::Find<GraphFile>(path.substr(kFolder.size() + 1));
    if (!file) name.Fail("there is no graph " + path);
    files.push_back(&file->contents);
  }
  return files;
}

const StateGraph* Keep(std::unique_ptr<StateGraph> graph) {
  return static_cast<const StateGraph*>(Assets::Adopt(std::move(graph)));
}

// A `goto` through a variable leads wherever a `let` or the graph's own `variables` point it.
void AddTargets(const ActionList& actions, std::vector<std::string>& targets) {
  const auto add = [&](const FsmValue& value) {
    // Takes any string, be it a state name or not. CheckConnections drops those that name no
    // state.
    if (const auto* name = std::get_if<std::string>(&value.constant)) targets.push_back(*name);
  };
  for (const std::unique_ptr<FsmAction>& action : actions) {
    if (const auto* jump = dynamic_cast<const GotoAction*>(action.get())) add(jump->state);
    if (const auto* let = dynamic_cast<const LetAction*>(action.get())) {
      for (const auto& [variable, value] : let->values) add(value);
    }
  }
}

bool AnyLeaves(const ActionList& actions) { return std::ranges::any_of(actions, &FsmAction::LeavesState); }

bool HasWayOut(const FsmState& state) {
  // A transition back to the same state is no way out. Any-state transitions are not counted here
  // either, though they do count as ways in.
  const auto leads = [&](const std::string& target) { return !target.empty() && target != state.name; };
  return state.isFinal || leads(state.next) || AnyLeaves(state.actions) ||
         std::ranges::any_of(state.transitions, [&](const auto& entry) {
           return leads(entry.second->target) || AnyLeaves(entry.second->reaction);
         });
}

}  // namespace

void GraphFile::Describe(TypeBuilder<GraphFile>& type) {
  type.Base<Asset>();
  type.Folder(kFolder);
  type.Reader<&GraphFile::Read>();
}

void GraphFile::Read(const Data& data, DataReader&) { contents = data; }

const StateGraph* StateGraph::From(const Data& data) {
  // An inline graph has no name to be kept under, so each call builds a new one.
  if (!data.IsScalar()) return Keep(ReadGraph({&data}));
  static std::map<std::string, const StateGraph*> named;
  // A reference to the map's slot, so the assignment below fills the cache. If reading throws, the
  // slot stays null and the next call tries again.
  const StateGraph*& graph = named[data.AsString()];
  if (!graph) graph = Keep(ReadGraph(FilesOf(data)));
  return graph;
}

const FsmState* StateGraph::FindState(const std::string& name) const {
  const std::unique_ptr<FsmState>* state = states.Find(name);
  return state ? state->get() : nullptr;
}

const Transition* StateGraph::FindTransition(const FsmState& state, const std::string& event) const {
  const Transition* own = state.transitions.GetOr(event);
  // The state's own transition, which may come from a group, hides the any-state one.
  return own ? own : anyState.GetOr(event);
}

// The list may hold empty names, `previous` and duplicates; the caller has to cope with them.
std::vector<std::string> StateGraph::TargetsOf(const FsmState& state) const {
  std::vector<std::string> targets = {state.next};
  AddTargets(state.actions, targets);
  AddTargets(state.exitActions, targets);
  for (const Transitions* transitions : {&state.transitions, &anyState}) {
    for (const auto& [event, transition] : *transitions) {
      targets.push_back(transition->target);
      AddTargets(transition->reaction, targets);
    }
  }
  return targets;
}

void StateGraph::CheckConnections() const {
  std::vector<std::string> open = {start};
  for (const auto& [variable, value] : variables) {
    // A `goto` may go through a variable that still has its declared value, so each string among
    // them counts as a possible entrance.
    if (const auto* name = std::get_if<std::string>(&value)) open.push_back(*name);
  }
  std::set<const FsmState*> reached;
  while (!open.empty()) {
    const FsmState* state = FindState(open.back());
    open.pop_back();
    // A state is expanded just the first time it is inserted, so the walk ends even when states
    // lead in circles.
    if (state && reached.insert(state).second) std::ranges::copy(TargetsOf(*state), std::back_inserter(open));
  }

  for (const auto& [name, state] : states) {
    if (!reached.contains(state.get())) state->source.Report("the state has no way in");
    if (!HasWayOut(*state)) state->source.Report("the state has no way out; mark it `final: true` if that is meant");
  }
}

}  // namespace engine
