/*
 * Builds a state graph from parsed data in several passes over all files. Variables and state
 * names are declared first, so that the later passes can check every `~name` and target against
 * them; then come the groups, the states' contents, the any-state transitions and the extensions,
 * and last the groups are joined to the states. Most entries are read under a guard, so that a bad
 * one drops out alone, whereas a missing or unknown start fails the whole graph. The graph under
 * construction is shared by all passes and handed over at the end, so a reader serves for one
 * Read.
 */
#include "engine/fsm/GraphReader.h"

#include <map>

#include "engine/fsm/ActionForms.h"

namespace engine {
namespace {

// A list's items, or a lone value as a list of one.
std::span<const Data> ItemsOf(const Data* data) {
  if (!data || data->IsNull()) return {};
  // The span for a lone value points at the caller's own object, which must outlive it.
  return data->IsList() ? std::span(data->Items()) : std::span(data, 1);
}

// Visits a map's entries; one that fails does not keep the others from being read.
template <class Visit>
void ForEachEntry(const Data* map, Visit visit) {
  if (!map || map->IsNull()) return;
  if (!map->IsMap()) return map->Report("expected a map");
  for (const Data& entry : map->Items()) Guarded("graph", [&] { visit(entry); });
}

class GraphReader {
 public:
  explicit GraphReader(const std::vector<const Data*>& files) : files_(files) {}

  // Each pass covers every file, so that their order never matters.
  std::unique_ptr<StateGraph> Read() {
    for (const Data* file : files_) Guarded("graph", [&] { ReadHead(*file); });
    // Variables and states have to come before anything that holds actions or targets, or valid
    // references would be reported as unknown.
    ReadSection("variables", &GraphReader::DeclareVariable);
    ReadSection("states", &GraphReader::DeclareState);
    ReadSection("groups", &GraphReader::ReadGroup);
    for (const auto& [name, state] : graph_->states) Guarded("graph", [&] { ReadState(*state); });
    for (const Data* file : files_) ReadTransitions(file->Find("any"), graph_->anyState);
    ReadSection("extend", &GraphReader::Extend);
    // Comes last, so that a state's own transitions and those from `extend` are in place and win
    // over the group's.
    for (const auto& [name, state] : graph_->states) JoinGroups(*state);

    if (!start_) files_.front()->Fail("the graph has no `start`");
    graph_->start = Target(*start_);
    return std::move(graph_);
  }

 private:
  void ReadSection(std::string_view section, void (GraphReader::*read)(const Data&)) {
    for (const Data* file : files_) ForEachEntry(file->Find(section), [&](const Data& entry) { (this->*read)(entry); });
  }

  void ReadHead(const Data& file) {
    if (const Data* start = file.Find("start")) {
      // One start for all files together, not one for each.
      if (start_) start->Fail("the start is already given at " + start_->Where());
      start_ = start;
    }
    // Checked after the start is stored, so an unexpected key does not lose the start as well.
    file.ExpectKeys({"start", "variables", "any", "groups", "extend", "states"});
  }

  void DeclareVariable(const Data& entry) {
    if (graph_->variables.contains(entry.Key())) entry.Fail("the variable is declared twice");
    // A variable declared without a value still counts as declared and holds None.
    graph_->variables.Set(entry.Key(), entry.IsNull() ? Variant() : entry.AsVariant());
  }

  void DeclareState(const Data& entry) {
    // Names are unique across all files, not just within one.
    if (const FsmState* other = graph_->FindState(entry.Key()))
      entry.Fail("already a state at " + other->source.Where());
    FsmState& state = *graph_->states.Set(entry.Key(), std::make_unique<FsmState>());
    state.name = entry.Key();
    // Kept for more than messages: ReadState and JoinGroups read the contents from here in later
    // passes.
    state.source = entry;
  }

  // Several files may add to one group.
  void ReadGroup(const Data& entry) { ReadTransitions(&entry, groups_[entry.Key()]); }

  void ReadState(FsmState& state) {
    const Data& data = state.source;
    // A bare `name:` is a valid state without actions or transitions.
    if (data.IsNull()) return;
    data.ExpectKeys({"do", "exit", "on", "also", "then", "final"});
    state.actions = ReadActions(data.Find("do"));
    state.exitActions = ReadActions(data.Find("exit"));
    ReadTransitions(data.Find("on"), state.transitions);
    if (const Data* isFinal = data.Find("final")) state.isFinal = isFinal->AsBool();
    if (const Data* next = data.Find("then")) state.next = Target(*next);
  }

  void Extend(const Data& entry) {
    // `extend` adds transitions to a declared state. An event that the state handles already is
    // refused in ReadTransitions, not replaced.
    const std::unique_ptr<FsmState>* state = graph_->states.Find(entry.Key());
    if (!state) entry.Fail("there is no such state to extend");
    ReadTransitions(&entry, (*state)->transitions);
  }

  void JoinGroups(FsmState& state) {
    for (const Data& name : ItemsOf(state.source.Find("also"))) {
      // A name that is not a scalar is treated like an unknown group, and the remaining names are
      // still joined.
      const auto group = name.IsScalar() ? groups_.find(name.AsString()) : groups_.end();
      if (group == groups_.end()) {
        name.Report("there is no such group");
        continue;
      }
      for (const auto& [event, transition] : group->second) {
        // The first to handle an event keeps it: the state itself, then the groups in the order of
        // `also`. With `also: [A, B]` and an event in both, A's transition is used. Just the
        // pointer is copied, so states of one group share the transition.
        if (!state.transitions.contains(event)) state.transitions.Set(event, transition);
      }
    }
  }

  void ReadTransitions(const Data* map, Transitions& transitions) {
    ForEachEntry(map, [&](const Data& entry) {
      if (const Transition* other = transitions.GetOr(entry.Key())) {
        entry.Fail("the event is already handled at " + other->source.Where());
      }
      auto transition = std::make_unique<Transition>();
      transition->source = entry;
      // `back: previous` leads to a state, while `back: {send: CLOSED}` is a reaction that runs in
      // place.
      if (entry.IsScalar()) {
        transition->target = Target(entry);
      } else {
        transition->reaction = ReadActions(&entry);
      }
      // The graph owns the transition and the map merely points at it. Growth of the vector moves
      // the unique_ptrs, not the transitions, so the pointers stay valid, also after this reader
      // and its groups are gone.
      transitions.Set(entry.Key(), graph_->allTransitions.emplace_back(std::move(transition)).get());
    });
  }

  ActionList ReadActions(const Data* lines) const {
    ActionList actions;
    for (const Data& line : ItemsOf(lines)) {
      // Guarded line by line: a bad action is left out and its neighbours stay.
      Guarded("graph", [&] {
        ExpectVariables(line);
        // Called for its check alone. Where a variable leads is not known until the machine runs.
        if (const Data* jump = line.Find("goto"); jump && !jump->AsString().starts_with('~')) Target(*jump);
        graph_->Adopt(*actions.emplace_back(ActionForms::Read(line)));
      });
    }
    return actions;
  }

  void ExpectVariables(const Data& data) const {
    if (data.IsScalar() && !data.IsQuoted() && data.AsString().starts_with('~') &&
        !graph_->variables.contains(data.AsString().substr(1))) {
      data.Fail("there is no variable " + data.AsString());
    }
    // Goes down into nested values, so the `~other` in `let: {name: ~other}` is checked too.
    for (const Data& item : data.Items()) ExpectVariables(item);
  }

  const std::string& Target(const Data& name) const {
    const std::string& target = name.AsString();
    // `previous` is accepted without a state of that name, since the machine resolves it from its
    // history.
    if (target != StateGraph::kPrevious && !graph_->FindState(target)) name.Fail("there is no state '" + target + "'");
    return target;
  }

  // A reference, so the caller's vector must live until Read returns.
  const std::vector<const Data*>& files_;
  std::unique_ptr<StateGraph> graph_ = std::make_unique<StateGraph>();
  std::map<std::string, Transitions> groups_;
  const Data* start_ = nullptr;
};

}  // namespace

std::unique_ptr<StateGraph> ReadGraph(const std::vector<const Data*>& files) { return GraphReader(files).Read(); }

}  // namespace engine
