/*
 * Runs one frame as a fixed sequence of world hooks, phase events, delayed calls and routines, and
 * holds the flags for quitting. The clock advances first, because what follows reads it.
 */
#include "engine/scene/timing/Frame.h"

#include "engine/assets/Asset.h"
#include "engine/scene/World.h"
#include "engine/scene/timing/Time.h"

namespace engine::Frame {
namespace {

bool quitRequested = false;
bool shuttingDown = false;

void RunFixedSteps(World& world) {
  // Runs as often as the clock demands, perhaps not at all: 0.05 s of new game time makes two
  // steps of 0.02 and leaves 0.01 for later frames.
  while (Time::BeginFixedStep()) {
    world.RunFixedUpdate();
    On(Phase::Physics).Raise();
    Routines::Resume(Routines::Pass::FixedStep);
    Time::EndFixedStep();
  }
}

}  // namespace

Event<>& On(Phase phase) {
  // Layout has to stay the last Phase, since its value sizes the array: 6 + 1 = 7 events.
  static std::array<Event<>, static_cast<size_t>(Phase::Layout) + 1> phases;
  return phases[static_cast<size_t>(phase)];
}

void Step(float realSeconds) {
  World& world = World::Get();
  Time::Advance(realSeconds);
  On(Phase::Begin).Raise();
  world.RunStartHooks();
  RunFixedSteps(world);
  On(Phase::Input).Raise();
  world.RunUpdate();
  DelayedCall::RunDue();
  Routines::Resume(Routines::Pass::Frame);
  On(Phase::Tweens).Raise();
  On(Phase::Animation).Raise();
  world.RunLateUpdate();
  On(Phase::Late).Raise();
  Routines::Resume(Routines::Pass::EndOfFrame);
  world.DestroyDoomed();
  On(Phase::Layout).Raise();
  world.FreeBuried();
}

void SetApplicationPaused(bool paused) { World::Get().NotifyPause(paused); }
void RequestQuit() { quitRequested = true; }
bool IsQuitRequested() { return quitRequested; }
bool IsShuttingDown() { return shuttingDown; }

void ShutDown() {
  // The flag is set before the quit hooks run, so a hook that calls ShutDown again returns here.
  if (std::exchange(shuttingDown, true)) return;
  World::Get().NotifyQuit();
  World::Get().DestroyEverything();
  Assets::ShutDown();
}

}  // namespace engine::Frame
