// The commands that steer and watch the game flow.
#include "club/SharedControlSB.h"
#include "core/flags/Flag.h"
#include "core/fsm/FsmEntity.h"
#include "engine/fsm/StateMachine.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace drive {
namespace {

using namespace VellPackage;

constexpr float kPatience = 10;

// Compares the exact name of the state. On a timeout the error also tells where the flow stands,
// which shows the step it got stuck at.
void AwaitState(const std::string& state, float seconds) {
  if (Session::RunUntil([&] { return FsmEntity::ActiveStateName() == state; }, seconds)) return;
  throw Error("the flow is in '" + FsmEntity::ActiveStateName() + "', not in '" + state + "'");
}

void EnterTown(const Arguments&) {
  constexpr float kCoverSeconds = 0.4f;
  // Both settings come before the jump, so that they already hold while the town loads.
  Tycoon::Adoptor::SoftBall::SharedControlSB::isRVisit = false;
  Flag::Instance->SetFlag("review", 1);
  // Jumps straight to the loading state, so the states of the title are not played through.
  FsmEntity::currentFsm->GoToState("loadTown");
  AwaitState("town", kPatience);
  // The state is reached before the picture is clear; this gives the cover time to go.
  Session::RunSeconds(kCoverSeconds);
}

const CommandSet kCommands = {
    {"enter-town", "loads the town, past the title, the welcome and the request for a review", EnterTown},
    {"send EVENT", "sends an event to the game flow",
     [](const Arguments& arguments) { FsmEntity::SendEvent(arguments.Text(0)); }},
    {"until-state STATE [SECONDS]", "lets frames run until the game flow is in that state",
     [](const Arguments& arguments) { AwaitState(arguments.Text(0), arguments.Float(1, kPatience)); }},
};

}  // namespace
}  // namespace drive
