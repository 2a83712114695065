#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/numbers/Math.h"

namespace drive {

inline constexpr int kFramesPerSecond = 60;

// What a run starts with. A script's set-up lines fill in what the command line left open.
struct Options {
  std::optional<uint64_t> seed;
  std::optional<std::string> scene;
  std::optional<glm::ivec2> size;
  // A script goes on after a fault, and fails only at its end.
  bool keepGoing = false;
  // The language of the machine that the game starts on, english when empty. Where it is another, scripts written
  // against the English screens also find the texts of this one (tests/drive/Languages.h).
  std::string language;
  // A script's own seed, which the game takes in place of `seed`; the monkey after it keeps `seed`.
  std::optional<uint64_t> scriptSeed;
};

// The game without a window, on a fixed step and a wall clock that moves with it.
namespace Session {

// Registers the types, finds the shipped data, and stops the wall clock on a fixed day.
void Prepare(const std::filesystem::path& home);
// Adds tests/data to the shipped data.
void AddTestData();

Options& GetOptions();
// In pixels.
void Resize(glm::ivec2 size);

// Starts the game and runs its first frame; later calls do nothing.
void Start();
bool IsStarted();
// Quits as the window would; later calls do nothing.
void End();

void RunFrames(int count = 1);
// Hears of each frame that RunFrames steps, with the seconds of this thread's work in it and of the wall clock. An
// empty function stops listening.
void WatchFrames(std::function<void(double workSeconds, double wallSeconds)> watcher);
void RunSeconds(float seconds);
// One frame that comes `seconds` after the last, as the frame after a first-time cost does.
void RunLongFrame(float seconds);
// Answers whether `done` came true within the time.
bool RunUntil(const std::function<bool()>& done, float seconds);

}  // namespace Session

// A fresh folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// "1280x720". Throws for anything else.
glm::ivec2 ParseSize(const std::string& text);

}  // namespace drive
