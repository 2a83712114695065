/*
 * Steers the session as a whole: random numbers, scene, screen size and time. The seed, the scene
 * and the size may come before the game starts, when they fill in options, or later, when they act
 * on the running game. Time moves in two separate ways, by running frames or by setting the wall
 * clock on.
 */
#include "engine/base/Fault.h"
#include "engine/base/clock/WallClock.h"
#include "engine/base/numbers/Random.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"

namespace drive {
namespace {

using namespace engine;

// Before the start, an option that is already set wins: the command line's over the script's, a script's over that of
// one it includes.
void Seed(const Arguments& arguments) {
  // The script's seed is noted in any case, the session's own only if none is set. With `--seed 5`
  // and a script that says `seed 7`, the seed stays 5 and scriptSeed becomes 7.
  Options& options = Session::GetOptions();
  if (Session::IsStarted()) Random::Seed(arguments.Int(0));
  options.scriptSeed = arguments.Int(0);
  if (!options.seed) options.seed = arguments.Int(0);
}

// In a running game, frames follow the load so that the next command meets the new scene. Before
// the start, an empty name counts as not set.
void Scene(const Arguments& arguments) {
  std::optional<std::string>& scene = Session::GetOptions().scene;
  if (Session::IsStarted()) {
    Scenes::Load(arguments.Text(0));
    Session::RunFrames();
  } else if (!scene || scene->empty()) {
    scene = arguments.Text(0);
  }
}

// Both ways go through Resize, but only a started game has frames to run with the new size.
void Size(const Arguments& arguments) {
  if (Session::IsStarted()) {
    Session::Resize(ParseSize(arguments.Text(0)));
    Session::RunFrames();
  } else if (!Session::GetOptions().size) {
    Session::Resize(ParseSize(arguments.Text(0)));
  }
}

void Wait(const Arguments& arguments) { Session::RunSeconds(arguments.Float(0)); }

// The whole time passes in a single frame, where `wait` spreads it over many.
void Stall(const Arguments& arguments) { Session::RunLongFrame(arguments.Float(0)); }

// Parts of a day work too: 0.5 is twelve hours. The game can notice the jump only when frames run
// again.
void PassDays(const Arguments& arguments) { WallClock::Advance(TimeSpan::FromDays(arguments.Float(0))); }

// Quitting may take some frames, so the request is awaited for up to ten seconds.
void ExpectQuit(const Arguments&) {
  constexpr float kPatience = 10;
  if (!Session::RunUntil(Frame::IsQuitRequested, kPatience)) throw Error("the game goes on");
}

const CommandSet kCommands = {
    {"seed N", "seeds the game's random numbers, in place of --seed, which a monkey after the script keeps", Seed,
     false},
    {"scene NAME", "names the first scene, or loads one later", Scene, false},
    {"size WxH", "sets the screen's size in pixels", Size, false},
    {"pass-days DAYS", "moves the wall clock on without running frames", PassDays, false},
    {"wait SECONDS", "lets frames run", Wait},
    {"stall SECONDS", "runs one frame that comes that long after the last, as one after a first-time cost does", Stall},
    {"expect-quit", "checks that the game asks to quit", ExpectQuit},
};

}  // namespace
}  // namespace drive
