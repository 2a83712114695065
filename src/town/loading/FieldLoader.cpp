/*
 * Swaps the scenes of the town and its rooms, and reports back when a swap is over. The static
 * calls store the scene names and the callback, then start a routine on the one loader instance,
 * which reads them as it runs. LoadFieldScene brings in the first scene and records its name, and
 * PMFieldLoader lets a state machine ask for a swap and wait for its end.
 */
#include "town/loading/FieldLoader.h"

#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "town/TycoonState.h"
#include "town/camera/FieldCamControl.h"
#include "town/field/House.h"
#include "town/field/HouseVal.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon {

void FieldLoader::Describe(TypeBuilder<FieldLoader>& type) {
  type.Base<Component>();
  type.Field<&FieldLoader::transitionMenu>().Names("menu");
  type.Field<&FieldLoader::delayTime>();
  type.Methods<&FieldLoader::LoadScene, &FieldLoader::UnloadCurrentAndLoadScene,
               static_cast<void (*)()>(&FieldLoader::UnloadCurrentScene),
               static_cast<void (*)(const std::string&)>(&FieldLoader::UnloadCurrentScene)>();
}

// Without a loader the callback runs at once and the answer is false, so whoever waits for it is
// not left hanging although no scene changes.
bool FieldLoader::Accept(Action callback) {
  if (Instance) {
    OnSceneLoadingEnd = std::move(callback);
  } else if (callback) {
    callback();
  }
  return static_cast<bool>(Instance);
}

void FieldLoader::LoadScene(const std::string& sceneName, Action callback) {
  if (!Accept(std::move(callback))) return;
  currentLoadedScene = sceneName;
  Instance->StartRoutine(Instance->LoadSceneCo());
}

void FieldLoader::UnloadCurrentAndLoadScene(const std::string& sceneName, bool useTransitionEffect, Action callback) {
  if (!Accept(std::move(callback))) return;
  // The old name moves to the loader for unloading while the new one takes its place. Both must be
  // set before the routine starts.
  Instance->_removeScene = std::exchange(currentLoadedScene, sceneName);
  useTransition = useTransitionEffect;
  Instance->StartRoutine(Instance->UnloadAndLoadSceneCo());
}

void FieldLoader::UnloadCurrentScene(const std::string& sceneName) {
  if (sceneName.empty()) return;
  // The lesson is ended while the room that its steps refer to is still there.
  EndLessonOfRoom(sceneName);
  Scenes::Unload(sceneName);
}

// No lesson outlives the room that its steps stand in. One that belongs to the room stops undone, and the room starts
// it again at the next visit; one that came in from the town ends there.
void FieldLoader::EndLessonOfRoom(const std::string& sceneName) {
  TutorialManager& lessons = *TutorialManager::Instance();
  // The town is not a room, so a lesson goes on when the town's scene is unloaded.
  if (sceneName == townScene || !lessons.IsInTutorial()) return;
  if (lessons.TutorialSceneName() == sceneName) return lessons.DropTutorial();
  lessons.EndTutorial();
}

void FieldLoader::OnDisabled() {
  currentLoadedScene.clear();
  // The routines stopped here would have cleared the flag in EndLoading, which they no longer
  // reach.
  isInFieldLoading = false;
  StopAllRoutines();
}

Routine FieldLoader::LoadSceneCo() {
  isInFieldLoading = true;
  co_await LoadAndSettle();
  EndLoading();
}

Routine FieldLoader::UnloadAndLoadSceneCo() {
  isInFieldLoading = true;
  // Decided once, because useTransition is shared and another call may change it during the waits;
  // the menu must be closed exactly when it was opened.
  const bool isHidden = useTransition && !transitionMenu.empty();
  if (isHidden) MenuManager::Instance->OpenMenu(transitionMenu);
  co_await WaitSeconds(delayTime);
  UnloadCurrentScene(_removeScene);
  co_await LoadAndSettle();
  if (isHidden) MenuManager::Instance->CloseMenu(transitionMenu);
  EndLoading();
}

Routine FieldLoader::LoadAndSettle() {
  constexpr int kSettleFrames = 3;
  // An empty name loads nothing, so a swap to it only unloads the old scene. The frames are waited
  // for either way.
  if (!currentLoadedScene.empty()) Scenes::LoadAsync(currentLoadedScene, SceneMode::Additive);
  for (int frame = 0; frame < kSettleFrames; ++frame) co_await WaitEndOfFrame();
}

void FieldLoader::EndLoading() {
  FieldCamControl::InitCamera();
  // The stored callback is emptied before it runs, so it may ask for another scene and leave a new
  // callback behind.
  if (const Action callback = std::exchange(OnSceneLoadingEnd, nullptr)) callback();
  isInFieldLoading = false;
}

void LoadFieldScene::Describe(TypeBuilder<LoadFieldScene>& type) {
  type.Base<InitSceneFromPM>();
  type.Field<&LoadFieldScene::fieldSceneName>().Names("scene");
}

void LoadFieldScene::InitScene(Action callback) {
  _callback = std::move(callback);
  // Recording the scene as current lets the first swap unload it; recording it as the town exempts
  // it from ending lessons.
  FieldLoader::currentLoadedScene = FieldLoader::townScene = fieldSceneName;
  Scenes::Load(fieldSceneName, SceneMode::Additive);
  MenuManager::Instance->PrecalculationMenu(Bind(this, &LoadFieldScene::InitEnd));
}

void LoadFieldScene::InitEnd() {
  if (_callback) _callback();
  FieldCamControl::InitCamera();
}

void PMFieldLoader::Describe(TypeBuilder<PMFieldLoader>& type) {
  using T = PMFieldLoader;
  type.Base<FsmAction>();
  type.Field<&T::sceneName>().Names("scene");
  type.Fields<&T::useTycoonState, &T::useTransition, &T::completeEvent>();
}

void PMFieldLoader::OnEnter() {
  // The selected house then decides, and the name set on the action is overwritten. With no house
  // selected, no matching row or no interior, the name is empty.
  if (useTycoonState) {
    const Ref<HouseVal>& house = TycoonState::Instance->selectedHouse;
    const House* row = house ? House::Find(house->houseID) : nullptr;
    sceneName = row ? row->interiorSceneName : "";
  }
  FieldLoader::UnloadCurrentAndLoadScene(sceneName, useTransition, Bind(this, &PMFieldLoader::LoadedEnd));
}

// Runs as the loader's callback, so the action stays unfinished until the swap is over.
void PMFieldLoader::LoadedEnd() {
  Machine().SendEvent(completeEvent);
  Finish();
}

}  // namespace VellPackage::Tycoon
