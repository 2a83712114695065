#pragma once

#include "core/Prelude.h"
#include "engine/fsm/FsmAction.h"

namespace engine {
struct SceneLoad;
}

namespace VellPackage {

// `load: SCENE` replaces the scenes behind the cover, with the back key blocked, and ends every pause. Its state must
// not be left before it has finished.
class PMSceneLoad : public FsmAction {
 public:
  static void Describe(TypeBuilder<PMSceneLoad>& type);

  std::string sceneName;
  std::string interSceneName;    // Shown first, if any.
  float interSceneStayTime = 0;  // Real seconds.
  std::vector<std::string> unloadAssetBundleNames;
  bool unloadExceptAboveList = false;  // Those are the bundles to keep.
  std::vector<std::string> loadAssetBundleNames;
  std::vector<uint8_t> loadAllAsset;  // 1 or 0 for each of those.
  bool usePlayBgm = false;
  std::string bgmName;
  bool useInitSceneComp = false;
  std::string initSceneCompName;
  std::string finishEvent;
  bool manualCloseCover = false;

 private:
  enum class Step {
    Start,
    LoadingInterScene,
    LoadingInterSceneEnd,
    AwaitBundleLoadInterSceneStage,
    LoadingScene,
    LoadingSceneEnd,
    AwaitBundleLoadSceneStage,
    InitScene,
    Complete,
  };

  void OnEnter() override;
  void OnUpdate() override;

  void Enter(Step next);
  void StartLoading();
  void Load(const std::string& scene, Step next);
  void EndInterScene();
  void EndScene();
  // Answers whether there are bundles to wait for.
  bool SwapMusicAndBundles(float crossFade);
  void InitScene();
  void Complete();

  float triggerTime = 0;  // The real time of the last change of step.
  Ref<SceneLoad> asyncLoad;
  bool isBundleLoaded = false;
  size_t loadedCountdown = 0;
  bool isEndOFSceneInit = false;
  Step step = Step::Start;
};

}  // namespace VellPackage
