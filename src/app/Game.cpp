#include "app/Game.h"

#include "app/Installation.h"
#include "club/RegisterClub.h"
#include "club/career/GameCoreState.h"
#include "core/RegisterCore.h"
#include "core/audio/Audio.h"
#include "core/frame/UpdatableManager.h"
#include "core/fsm/FsmEntity.h"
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
#include "engine/assets/DataFiles.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"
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

}  // namespace

void PrepareGame() {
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

void ShowFolderInUse() {
  LoadBeforeFirstScene();
  Scenes::Load(UserFolders::IsTooDeep() ? kTooDeepScene : kInUseScene);
}

void EndWithoutSaving() { Frame::ShutDown(); }

}  // namespace app
