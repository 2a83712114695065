#pragma once

#include "core/Prelude.h"
#include "engine/fsm/FsmAction.h"

// The actions of graphs that drive the stack of machines and wait for scenes.
namespace VellPackage {

// `push: NAME`. It finishes at once, and the machine below is not paused.
class PMPushFSM : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMPushFSM>& type);

  bool LeavesState() const override { return true; }

  std::string fsmName;

 private:
  void Act() override;
};

// `pop: EVENT`, or `pop:` to go back.
class PMPopFSM : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMPopFSM>& type);

  bool LeavesState() const override { return true; }

  std::string eventName;

 private:
  void Act() override;
};

// `initScene: NAME` runs the scene's initialiser and waits for it; for ever when there is none.
class PMWaitSceneComp : public FsmAction {
 public:
  static void Describe(TypeBuilder<PMWaitSceneComp>& type);

  std::string initSceneCompName;

 private:
  void OnEnter() override;
};

// `waitScene: NAME` waits until that scene is the active one.
class PMWaitSceneLoading : public FsmAction {
 public:
  static void Describe(TypeBuilder<PMWaitSceneLoading>& type);

  std::string sceneName;
  std::string eventName;

 private:
  void OnUpdate() override;
};

// A note in a graph; shipped builds log nothing.
class PMLog : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMLog>& type);

  std::string logString;

 private:
  void Act() override {}
};

}  // namespace VellPackage
