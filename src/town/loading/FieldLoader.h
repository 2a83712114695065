#pragma once

#include "core/fsm/InitSceneFromPM.h"
#include "engine/fsm/FsmAction.h"

namespace VellPackage::Tycoon {

// Swaps the town and the rooms, which are loaded beside the main scene. It serves one load at a time; without a loader
// nothing is loaded and the callback runs at once.
class FieldLoader : public Component {
 public:
  static void Describe(TypeBuilder<FieldLoader>& type);

  static inline Handle<FieldLoader> Instance;
  static inline Action OnSceneLoadingEnd;
  // From the start of its load.
  static inline std::string currentLoadedScene;
  // The town, which the main scene brings in first; every other scene that the loader swaps in is a room.
  static inline std::string townScene;
  static inline bool isInFieldLoading = false;
  static inline bool useTransition = false;

  static void LoadScene(const std::string& sceneName, Action callback);
  static void UnloadCurrentAndLoadScene(const std::string& sceneName, bool useTransitionEffect, Action callback);
  static void UnloadCurrentScene() { UnloadCurrentScene(currentLoadedScene); }
  static void UnloadCurrentScene(const std::string& sceneName);

  // Hides a swap; empty for none.
  std::string transitionMenu;
  // Seconds before a swap, in which that menu comes up.
  float delayTime = 0;

 protected:
  void OnCreated() override { Instance = this; }
  void OnDisabled() override;

 private:
  static bool Accept(Action callback);
  static void EndLessonOfRoom(const std::string& sceneName);

  Routine LoadSceneCo();
  Routine UnloadAndLoadSceneCo();
  Routine LoadAndSettle();
  void EndLoading();

  std::string _removeScene;
};

// The main scene's set-up: brings in the first scene beside it and warms up the menus.
class LoadFieldScene : public InitSceneFromPM {
 public:
  static void Describe(TypeBuilder<LoadFieldScene>& type);

  void InitScene(Action callback) override;

  std::string fieldSceneName;

 private:
  void InitEnd();

  Action _callback;
};

// Holds its state until the loader has swapped the scene.
class PMFieldLoader : public FsmAction {
 public:
  static void Describe(TypeBuilder<PMFieldLoader>& type);

  std::string sceneName;
  // Loads the room of the selected house instead.
  bool useTycoonState = false;
  bool useTransition = false;
  std::string completeEvent;

 private:
  void OnEnter() override;
  void LoadedEnd();
};

}  // namespace VellPackage::Tycoon
