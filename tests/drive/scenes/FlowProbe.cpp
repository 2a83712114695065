/*
 * Builds a small state machine out of generated YAML and makes it the current one of FsmEntity, so
 * that events sent there leave a trace. An event moves it from any state to the state of its own
 * name, where it stays until Take reads it and goes back to idle. If several come between two
 * calls, the last one is what Take returns.
 */
#include "tests/drive/scenes/FlowProbe.h"

#include "core/fsm/FsmEntity.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/fsm/StateMachine.h"
#include "engine/scene/templates/Templates.h"

namespace drive {
namespace {

using namespace engine;

// Also the answer for no event at all, so an event of this name could not be told apart.
constexpr const char* kIdle = "idle";

}  // namespace

// Each event leads to a state of its name.
FlowProbe::FlowProbe(const std::vector<std::string>& events) {
  // For `win` and `lose`, the transitions get the lines `win: win` and `lose: lose`, the states
  // get one empty entry each, and the path becomes `Probe/win-lose`.
  std::string transitions, states;
  for (const std::string& event : events) {
    transitions += Format("    {0}: {0}\n", event);
    states += Format("    {0}:\n", event);
  }
  const std::string path = "Probe/" + Join(events, "-");
  // The text must be added before the template of the same path is asked for below.
  DataFiles::AddText(path + ".yaml", Format("StateMachine:\n  start: {0}\n  any:\n{1}  states:\n    {0}:\n{2}", kIdle,
                                            transitions, states));
  machine_ = Instantiate(Templates::Get(path))->GetComponent<StateMachine>();
  VellPackage::FsmEntity::currentFsm = machine_;
}

std::string FlowProbe::Take() {
  // Read before the return to idle, which would wipe it out.
  const std::string event = machine_->ActiveStateName();
  machine_->GoToState(kIdle);
  return event == kIdle ? "" : event;
}

}  // namespace drive
