/*
 * Runs one life of the game within a process: prepare, start, step frames, end. The wall clock,
 * the random seed and the length of a frame are set here instead of coming from the machine, so
 * that a run can be repeated. Options are kept in static state, filled before the start and read
 * by it.
 */
#include "tests/drive/Session.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "app/Game.h"
#include "app/Installation.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/clock/WallClock.h"
#include "engine/base/numbers/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/timing/Frame.h"
#include "engine/storage/UserFolders.h"
#include "tests/drive/Languages.h"
#include "tests/drive/scenes/MenuShowcase.h"

namespace drive {

using namespace engine;

namespace {

constexpr uint64_t kUsualSeed = 1;
constexpr float kStep = 1.0f / kFramesPerSecond;

// Moves only forward, so a process has one life of the game at most.
enum class Stage { Prepared, Started, Ended };

Stage stage = Stage::Prepared;
Options options;
std::function<void(double, double)> frameWatcher;

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Hands the watcher the frame's processor time on this thread first, then its elapsed time. A
// frame that mostly waits has a small first number and a large second one.
void StepWatched() {
  using Clock = std::chrono::steady_clock;
  const double workBefore = ThreadSeconds();
  const Clock::time_point before = Clock::now();
  Frame::Step(kStep);
  frameWatcher(ThreadSeconds() - workBefore, std::chrono::duration<double>(Clock::now() - before).count());
}

// A script waits an hour of game time at most at once: a longer wait is a mistake that would run until it is killed.
int FramesIn(float seconds) {
  constexpr float kLongestWait = 3600;
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(seconds >= 0 && seconds <= kLongestWait)) {
    throw Error(Format("{0} seconds is not from 0 to {1}", seconds, kLongestWait));
  }
  // At 60 frames a second, 0.1 seconds would give 6 frames; less than half a frame rounds to none.
  return RoundToInt(seconds * kFramesPerSecond);
}

}  // namespace

void Session::Prepare(const std::filesystem::path& home) {
  // The game takes its first language and its country from the locale.
  setenv("LC_ALL", Languages::LocaleOf(options.language.empty() ? "english" : options.language).c_str(), true);
  // In gettext's lookup this variable would outrank LC_ALL.
  unsetenv("LANGUAGE");
  UserFolders::SetHome(home);
  WallClock::Set(DateTime::FromCalendar(2030, 4, 1, 10));
  Random::Seed(kUsualSeed);
  app::PrepareGame();
}

void Session::AddTestData() {
  DataFiles::AddRoot(app::ProjectRoot() / "tests/data");
  RegisterMenuShowcase();
}

Options& Session::GetOptions() { return options; }

void Session::Resize(glm::ivec2 size) {
  options.size = size;
  Screen::SetSize(size.x, size.y);
}

void Session::Start() {
  if (stage != Stage::Prepared) return;
  // Set before the game starts, so a start that throws is not tried again, while End still ends
  // the game.
  stage = Stage::Started;
  // The script's seed beats the command line's; with neither, the one from Prepare stays.
  if (const auto seed = options.scriptSeed ? options.scriptSeed : options.seed) Random::Seed(*seed);
  // A size inherited from an earlier life has only reached the options, so it is applied here.
  if (options.size) Resize(*options.size);
  app::StartGame(options.scene.value_or(""));
  RunFrames();
}

bool Session::IsStarted() { return stage != Stage::Prepared; }

void Session::End() {
  if (std::exchange(stage, Stage::Ended) != Stage::Ended) app::EndGame();
}

void Session::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the frame, so the frame already sees its new time.
    WallClock::Advance(TimeSpan::FromSeconds(1.0 / kFramesPerSecond));
    frameWatcher ? StepWatched() : Frame::Step(kStep);
  }
}

void Session::WatchFrames(std::function<void(double, double)> watcher) { frameWatcher = std::move(watcher); }

void Session::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

// Gives the game the whole gap as a single step, bypassing both the watcher and the limit on
// waits.
void Session::RunLongFrame(float seconds) {
  WallClock::Advance(TimeSpan::FromSeconds(seconds));
  Frame::Step(seconds);
}

bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
  // Asks before the first frame and again after the last: with two frames allowed, `done` is asked
  // up to three times.
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "softball-XXXXXX";
  // mkdtemp replaces the Xs in place, so afterwards `pattern` holds the real name.
  if (!mkdtemp(pattern.data())) throw Error("cannot make the folder " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps remove_all from throwing out of the destructor on a file system
  // error.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

glm::ivec2 ParseSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  // The count matters: "1280" has one side, which front and back would both read as valid. A side
  // that is no number has become 0 and fails here.
  if (sides.size() != 2 || std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > kLongestSide) {
    throw Error(text + " is no size such as 1280x720");
  }
  return size;
}

}  // namespace drive
