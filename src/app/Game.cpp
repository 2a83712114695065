#include "app/Game.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include "app/Installation.h"
#include "club/RegisterClub.h"
#include "club/career/GameCoreState.h"
#include "core/RegisterCore.h"
#include "core/audio/Audio.h"
#include "core/frame/UpdatableManager.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/LocalOption.h"
#include "core/local/Localization.h"
#include "core/model/Model.h"
#include "core/model/ModelList.h"
#include "core/model/ModelOnScene.h"
#include "core/model/ModelStable.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/ObjectDictionary.h"
#include "core/resources/ResAsyncManager.h"
#include "core/settings/Pref.h"
#include "economy/RegisterEconomy.h"
#include "engine/RegisterEngine.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/assets/data/DataReader.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "engine/services/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"
#include "engine/text/Label.h"
#include "match/RegisterMatch.h"
#include "people/RegisterPeople.h"
#include "samples/RegisterSamples.h"
#include "screens/RegisterScreens.h"
#include "town/RegisterTown.h"
#include "ui/RegisterUi.h"

namespace app {
namespace {

using namespace VellPackage;

constexpr const char* kStartScene = "start";
constexpr const char* kInUseScene = "inUse";
constexpr const char* kTooDeepScene = "folderTooDeep";
constexpr const char* kUnusableScene = "folderUnusable";

void RegisterTypes() {
  RegisterEngine();
  RegisterCore();
  RegisterUi();
  RegisterEconomy();
  Tycoon::RegisterTown();
  Tycoon::Adoptor::RegisterPeople();
  Tycoon::Adoptor::SoftBall::RegisterClub();
  Tycoon::Adoptor::SoftBall::RegisterMatch();
  Tycoon::Adoptor::SoftBall::RegisterScreens();
  Sample::RegisterSamples();
}

void LoadBeforeFirstScene() {
  Guarded("loading the settings", PrefBase::OnLoad);
  Guarded("choosing the language", Localization::LoadLocalOption);
}

void LoadAfterFirstScene() {
  Guarded("loading the dispatcher", UpdatableManager::OnLoad);
  Guarded("loading the models", ModelBase::OnLoad);
  Guarded("loading the tables", ModelListBase::OnLoad);
  // The state assets load the career, which reads the models and the tables.
  Guarded("loading the game's state", ModelStableBase::OnLoad);
  Guarded("loading the named objects", ObjectDictionary::Init);
  Guarded("loading the named resources", Res::InitResourceEntity);
  Guarded("starting the resource queue", ResAsyncManager::Init);
  Guarded("loading the bundles", AssetBundleManager::Init);
  Guarded("loading the sounds", Audio::Init);
  Guarded("making the scene singletons", ModelOnSceneBase::OnLoad);
  Guarded("starting the game flow", FsmEntity::OnLoad);
}

// Each data file parses. The trees are let go, to be read again when they are needed, and the files are parsed side by
// side, so that the start waits little for them.
void ParseEveryFile() {
  constexpr unsigned kMostThreads = 4;
  const std::vector<std::string> paths = DataFiles::List("");
  std::vector<std::string> problems(paths.size());
  std::atomic<size_t> next = 0;
  const auto parse = [&] {
    for (size_t i = next++; i < paths.size(); i = next++) {
      const std::string file = paths[i] + ".yaml";
      const std::optional<std::string> text = DataFiles::ReadBytes(file);
      try {
        if (!text) throw Error(file + ": cannot be read");
        Data::Parse(*text, file);
      } catch (const std::exception& error) {
        problems[i] = error.what();
      }
    }
  };
  {
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1);
    for (std::jthread& thread : threads) thread = std::jthread(parse);
    parse();
  }
  for (const std::string& problem : problems) {
    if (!problem.empty()) ReportFault(problem);
  }
}

// The settings and the text tables that the start reads, before any career is read with them, by the checks that
// their types register for the start. What the data check also asks of them waits for it, since the tables that it
// compares them with are read later.
void CheckSettings() {
  DataReader::RunStartChecks([] {
    Assets::LoadAll<Asset>("Pref");
    if (Assets::LoadAll<LocalOptionProvider>("Local").empty()) ReportFault("Local: names no text table");
  });
}

void CheckStartScene() {
  const Data* scene = DataFiles::Load(std::string("Scene/") + kStartScene);
  if (scene && !scene->IsMap()) scene->Report("the start scene holds nothing");
}

}  // namespace

void CheckGameData() {
  std::vector<std::string> faults;
  {
    const FaultCapture capture;
    CheckShippedFiles();
    if (capture.Faults().empty()) {
      ParseEveryFile();
      CheckStartScene();
      CheckSettings();
    }
    faults = capture.Faults();
  }
  if (faults.empty()) return;
  const size_t others = faults.size() - 1;
  throw Error("the game's data in " + DataFolder().string() + " is damaged: " + faults.front() +
              (others ? " (and " + std::to_string(others) + " more)" : ""));
}

void PrepareGame() {
  // A write past the process's limit of file size then fails as on a full disk, and the player is told so, where the
  // signal would end the game without a word.
  signal(SIGXFSZ, SIG_IGN);
  DataFiles::AddRoot(DataFolder());
  LogInfo("reading the game's data from " + DataFolder().string());
  Device::SetAppVersion(std::string(Version()));
  RegisterTypes();
}

void StartGame(const std::string& scene) {
  const std::string first = scene.empty() ? kStartScene : scene;
  if (!Scenes::Exists(first)) throw Error("there is no scene named " + first);
  LoadBeforeFirstScene();
  Scenes::Load(first);
  LoadAfterFirstScene();
}

void EndGame() {
  VellPackage::Tycoon::Adoptor::SoftBall::GameCoreState::SaveFailedAtQuit();
  EndWithoutSaving();
  Preferences::Flush();
}

void ShowFolderInUse(const std::string& reason) {
  LoadBeforeFirstScene();
  const UserFolders::Refusal refusal = UserFolders::LastRefusal();
  Scenes::Load(refusal == UserFolders::Refusal::TooDeep    ? kTooDeepScene
               : refusal == UserFolders::Refusal::Unusable ? kUnusableScene
                                                           : kInUseScene);
  if (const Handle<Node> line = Scenes::FindNode("reason")) line->GetComponent<RichLabel>()->SetLiteralText(reason);
}

void EndWithoutSaving() { Frame::ShutDown(); }

}  // namespace app
