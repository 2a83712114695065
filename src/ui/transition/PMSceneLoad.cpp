/*
 * Changes scenes behind the cover, by way of a scene in between if interSceneName is set. OnEnter
 * opens the cover, whose callback starts the first load; OnUpdate then polls the current step and
 * moves on by at most one step per call. Music and asset bundles are swapped once, after the first
 * scene has loaded. InitScene lets the new scene set itself up, and Complete gives back control
 * and sends finishEvent.
 */
#include "ui/transition/PMSceneLoad.h"

#include "core/audio/Audio.h"
#include "core/fsm/InitSceneFromPM.h"
#include "core/resources/AssetBundleManager.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Time.h"
#include "ui/menu/MenuManager.h"
#include "ui/transition/MenuCoverSceneLoad.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kInterSceneShareOfFade = 0.7f;

}  // namespace

void PMSceneLoad::Describe(TypeBuilder<PMSceneLoad>& type) {
  using T = PMSceneLoad;
  type.Base<FsmAction>();
  type.Field<&T::sceneName>().Names("scene");
  type.Field<&T::interSceneName>().Names("scene");
  type.Field<&T::bgmName>().Names("sound");
  type.Fields<&T::interSceneStayTime, &T::unloadAssetBundleNames, &T::unloadExceptAboveList, &T::loadAssetBundleNames,
              &T::loadAllAsset, &T::usePlayBgm, &T::useInitSceneComp, &T::initSceneCompName, &T::finishEvent,
              &T::manualCloseCover>();
}

void PMSceneLoad::OnEnter() {
  step = Step::Start;
  // Cleared on entry because the action can be entered again, and old flags would let it skip its
  // waits.
  isEndOFSceneInit = isBundleLoaded = false;
  asyncLoad = nullptr;
  MenuManager::blockBackEvent = true;
  MenuCoverSceneLoad::OpenCover(Bind(this, &PMSceneLoad::StartLoading));
}

void PMSceneLoad::OnUpdate() {
  // Real time, so a paused game does not hold up the change of scene.
  const float waited = Time::RealNow() - triggerTime;
  if (step == Step::LoadingInterScene && asyncLoad->isDone) return EndInterScene();
  if (step == Step::AwaitBundleLoadInterSceneStage && isBundleLoaded) return Enter(Step::LoadingInterSceneEnd);
  if (step == Step::LoadingInterSceneEnd && waited >= interSceneStayTime) return Load(sceneName, Step::LoadingScene);
  if (step == Step::LoadingScene && asyncLoad->isDone) return EndScene();
  if (step == Step::AwaitBundleLoadSceneStage && isBundleLoaded) return Enter(Step::LoadingSceneEnd);
  if (step == Step::LoadingSceneEnd && waited >= kSettleSeconds) return InitScene();
  if (step == Step::InitScene && isEndOFSceneInit) return Complete();
}

void PMSceneLoad::Enter(Step next) {
  step = next;
  // The clock restarts with each step, so interSceneStayTime counts from the end of the bundle
  // wait and not from the load.
  triggerTime = Time::RealNow();
}

void PMSceneLoad::StartLoading() {
  interSceneName.empty() ? Load(sceneName, Step::LoadingScene) : Load(interSceneName, Step::LoadingInterScene);
}

void PMSceneLoad::Load(const std::string& scene, Step next) {
  asyncLoad = Scenes::LoadAsync(scene);
  Enter(next);
}

void PMSceneLoad::EndInterScene() {
  // The stay is 0.7 of the fade: a stay of 1.4 seconds gives a fade of 2, which runs on after it.
  const bool waits = SwapMusicAndBundles(interSceneStayTime / kInterSceneShareOfFade);
  Enter(waits ? Step::AwaitBundleLoadInterSceneStage : Step::LoadingInterSceneEnd);
}

void PMSceneLoad::EndScene() {
  // With a scene in between, the swap was made there; the short circuit keeps it from being made
  // again.
  const bool waits = interSceneName.empty() && SwapMusicAndBundles(kMusicFadeSeconds);
  Enter(waits ? Step::AwaitBundleLoadSceneStage : Step::LoadingSceneEnd);
}

bool PMSceneLoad::SwapMusicAndBundles(float crossFade) {
  if (usePlayBgm) Audio::PlayBgm(bgmName, crossFade);
  // The same list names either the bundles to keep or the ones to unload.
  if (unloadExceptAboveList) {
    AssetBundleManager::UnloadAssetBundlesExcept(unloadAssetBundleNames, true);
  } else {
    AssetBundleManager::UnloadAssetBundles(unloadAssetBundleNames, true);
  }
  // Set before the first request, so that a callback finds the full count. With three bundles it
  // goes 2, 1, 0, and only the last sets isBundleLoaded.
  loadedCountdown = loadAssetBundleNames.size();
  for (const std::string& name : loadAssetBundleNames) {
    AssetBundleManager::GetAssetBundleAsync(name, this,
                                            [this](Ref<Bundle>) { isBundleLoaded = --loadedCountdown == 0; });
  }
  // Without a request no callback comes, and a caller that waited for one would never go on.
  return !loadAssetBundleNames.empty();
}

void PMSceneLoad::InitScene() {
  Enter(Step::InitScene);
  // The two lists are matched by index; bundles beyond the end of loadAllAsset are not loaded in
  // full here.
  for (size_t i = 0; i < loadAssetBundleNames.size() && i < loadAllAsset.size(); ++i) {
    const Ref<Bundle> bundle = AssetBundleManager::GetAssetBundleFromCache(loadAssetBundleNames[i]);
    if (bundle && loadAllAsset[i]) bundle->LoadAllAssets();
  }
  const Handle<InitSceneFromPM> initialiser = useInitSceneComp ? InitSceneFromPM::Find(initSceneCompName) : nullptr;
  // The set-up may call this at once or frames later; OnUpdate completes the change when it sees
  // the flag.
  const Action done = Owned(this, [this] { isEndOFSceneInit = true; });
  if (!initialiser && useInitSceneComp && InitSceneFromPM::Find(""))
    ReportMissing("scene initialiser", initSceneCompName);
  // A set-up that fails must not leave the player behind the cover.
  if (!initialiser || !Guarded(sceneName, [&] { initialiser->InitScene(done); })) done();
}

void PMSceneLoad::Complete() {
  if (PauseGame::GetPauseDepth() > 0) PauseGame::StrogResume();
  MenuManager::blockBackEvent = false;
  Enter(Step::Complete);
  // With manualCloseCover the cover stays up until something else calls CloseCover.
  if (!manualCloseCover) MenuCoverSceneLoad::CloseCover();
  Machine().SendEvent(finishEvent);
  Finish();
}

}  // namespace VellPackage
