#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "app/Game.h"
#include "bench/Child.h"
#include "bench/FullTown.h"
#include "club/career/GameCoreState.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Fault.h"
#include "engine/base/numbers/Random.h"
#include "engine/render/Drawing.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "engine/storage/UserFolders.h"
#include "engine/window/Window.h"
#include "tests/drive/Script.h"
#include "tests/drive/Session.h"
#include "tests/drive/career/Manager.h"
#include "ui/menu/MenuManager.h"
#include "ui/transition/MenuCoverSceneLoad.h"

namespace bench {
namespace {

using namespace drive;
using namespace engine;
using namespace VellPackage;
using namespace VellPackage::Tycoon::Adoptor::SoftBall;

constexpr float kStep = 1.0f / kFramesPerSecond;
constexpr int kSettlingFrames = 3 * kFramesPerSecond;

void Show(void (*draw)()) {
  draw();
  SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
  glFinish();
}

void Clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void TellMemory() {
  TellFigure("resident", ResidentMegabytes());
  TellFigure("peak", PeakResidentMegabytes());
  TellFigure("anonymous", AnonymousMegabytes());
  TellFigure("heap", HeapMegabytes());
}

// The least that a game needs before it can show anything.
int EmptyWindow(std::span<char*>) {
  Window window("Softball");
  Show(Clear);
  Tell("shown");
  for (int i = 0; i < kSettlingFrames; ++i) Show(Clear);
  TellMemory();
  return EXIT_SUCCESS;
}

// As the game starts, up to its title.
int Title(std::span<char*>) {
  Window window("Softball");
  AudioDevice::Open();
  const TemporaryFolder home;
  UserFolders::SetHome(home.Path());
  Random::Seed(1);
  app::PrepareGame();
  app::CheckGameData();
  app::StartGame();
  Frame::Step(kStep);
  Show(DrawFrame);
  Tell("shown");
  for (int i = 0; i < kSettlingFrames; ++i) {
    Frame::Step(kStep);
    Show(DrawFrame);
  }
  TellMemory();
  app::EndGame();
  AudioDevice::Close();
  return FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// In the window, with sound.
int FullTown(std::span<char*>) {
  Window window("Softball");
  AudioDevice::Open();
  const TemporaryFolder home;
  Session::Prepare(home.Path());
  Session::AddTestData();
  Session::GetOptions().scene = "Empty";
  Session::Start();
  Career::LoadFullTown();
  for (int i = 0; i < kSettlingFrames; ++i) {
    Career::TopUp();
    Session::RunFrames();
    Show(DrawFrame);
  }
  TellMemory();
  Session::End();
  AudioDevice::Close();
  return FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A new career through twenty seasons by the rules, saved as it goes.
int Seasons(std::span<char*>) {
  constexpr int kSeasons = 20;
  const TemporaryFolder home;
  Session::Prepare(home.Path());
  Session::AddTestData();
  Session::GetOptions().scene = "Empty";
  Session::Start();
  GameCoreState& state = *GameCoreState::Instance;
  state.InstallUserData(state.MakeNewCareer(0));
  Career::Manager manager(Career::Manager::Style::RunsTheClub);
  for (int season = 1; season <= kSeasons; ++season) {
    manager.PlaySeason();
    if (season != 2 && season != kSeasons) continue;
    TellFigure(fmt::format("resident{}", season), ResidentMegabytes());
    TellFigure(fmt::format("heap{}", season), HeapMegabytes());
  }
  Session::End();
  return FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Tells of the frames that follow a screen's opening: each that is the longest so far for that screen, as "frame NAME
// WORK_MS WALL_MS covered|- PICTURES_MS". The work leaves out the drawing of pictures (PICTURES_MS), as an undrawn
// frame leaves out the window's. "covered" marks a frame that loaded a scene behind the cover. Frames of no opening go
// by the name "-".
class OpeningWatch {
 public:
  OpeningWatch() {
    Scenes::OnLoaded().AddListener(nullptr, [this](const std::string&, SceneMode) { loaded_ = true; });
  }
  OpeningWatch(const OpeningWatch&) = delete;
  OpeningWatch& operator=(const OpeningWatch&) = delete;

  void Hear(double workSeconds, double wallSeconds) {
    constexpr int kFramesOfAnOpening = kFramesPerSecond / 2;
    const std::set<std::string> open = OpenMenus();
    for (const std::string& name : open) {
      if (!open_.contains(name)) opening_[name] = kFramesOfAnOpening;
    }
    const bool cover = IsCoverUp();
    const char* flag = loaded_ && (cover || coverBefore_) ? "covered" : "-";
    if (opening_.empty()) opening_["-"] = 1;
    const double pictures = PictureSeconds() - std::exchange(pictures_, PictureSeconds());
    const double work = workSeconds - pictures;
    for (auto it = opening_.begin(); it != opening_.end();) {
      auto& [longest, longestWithPictures] = longest_[it->first];
      if (work > longest || workSeconds > longestWithPictures) {
        longest = std::max(longest, work);
        longestWithPictures = std::max(longestWithPictures, workSeconds);
        Tell(fmt::format("frame {} {:.3f} {:.3f} {} {:.3f}", it->first, work * 1000, wallSeconds * 1000, flag,
                         pictures * 1000));
      }
      it = --it->second > 0 ? std::next(it) : opening_.erase(it);
    }
    open_ = open;
    coverBefore_ = cover;
    // The game draws every frame; drawing once after each scene change spares its first use of each shader and target
    // from the frames that the watch measures. The drawing context, with its threads, is made only then: a script's
    // lives before a restart are forked, which only a process of one thread may do.
    if (std::exchange(loaded_, false)) CaptureFrame();
  }

 private:
  static std::set<std::string> OpenMenus() {
    std::set<std::string> names;
    if (!MenuManager::Instance) return names;
    for (const Handle<Menu>& menu : MenuManager::Instance->ActiveMenus()) {
      std::string name = menu->Name();
      if (name.ends_with("(Clone)")) name.resize(name.size() - std::string_view("(Clone)").size());
      names.insert(name);
    }
    return names;
  }

  static bool IsCoverUp() {
    for (const Handle<MenuCoverSceneLoad>& cover : Scenes::FindComponents<MenuCoverSceneLoad>()) {
      if (cover->IsOpen()) return true;
    }
    return false;
  }

  std::set<std::string> open_;
  std::map<std::string, int> opening_;
  std::map<std::string, std::pair<double, double>> longest_;  // without and with the pictures
  double pictures_ = 0;
  bool loaded_ = false;
  bool coverBefore_ = false;
};

// Plays a script, watching every frame.
int Screens(std::span<char*> arguments) {
  if (arguments.empty()) return EXIT_FAILURE;
  const TemporaryFolder home;
  Session::Prepare(home.Path());
  Session::AddTestData();
  OpeningWatch watch;
  Session::WatchFrames([&](double work, double wall) { watch.Hear(work, wall); });
  Guarded("bench", [&] { RunScript(ReadScript(arguments.front())); });
  Session::WatchFrames(nullptr);
  Session::End();
  return FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

const std::map<std::string_view, int (*)(std::span<char*>)> kChildren = {
    {"empty-window", EmptyWindow}, {"title", Title},     {"full-town", FullTown},
    {"seasons", Seasons},          {"screens", Screens},
};

}  // namespace

std::optional<int> RunAsChild(int argc, char** argv) {
  if (argc < 3 || std::string_view(argv[1]) != "--child") return std::nullopt;
  const auto child = kChildren.find(argv[2]);
  if (child == kChildren.end()) return EXIT_FAILURE;
  int status = EXIT_FAILURE;
  Guarded("bench", [&] { status = child->second(std::span(argv + 3, argv + argc)); });
  return FaultCount() == 0 ? status : EXIT_FAILURE;
}

}  // namespace bench
