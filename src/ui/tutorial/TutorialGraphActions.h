#pragma once

#include "core/Prelude.h"
#include "engine/fsm/FsmAction.h"

// The actions through which graphs drive tutorials.
namespace VellPackage {

class PMCheckAndStartTuto : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMCheckAndStartTuto>& type);

  std::string tutorialName;

 private:
  void Act() override;
};

// "destroy" destroys the named element args[0].
class PMTuAction : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMTuAction>& type);

  std::string actionName;
  std::vector<std::string> args;

 private:
  void Act() override;
};

// Give it a state of its own: a machine that ends does not leave its last state, so that state's menus would stay.
class PMTuEnd : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMTuEnd>& type);
  bool LeavesState() const override { return true; }

  std::string linkedTutorial;

 private:
  void Act() override;
};

// Advances the running tutorial; with `useCondition`, only in one of `tutorialStates`.
class PMTuEvent : public InstantAction {
 public:
  enum class ActionType { Next, Branch };

  static void Describe(TypeBuilder<PMTuEvent>& type);

  ActionType type = ActionType::Next;
  bool useCondition = false;
  std::string tutorialStates;
  int branchIndex = 0;

 private:
  void Act() override;
};
void Describe(EnumBuilder<PMTuEvent::ActionType>& type);

// Changes an instant flag of the running tutorial, or a saved flag.
class PMTuFlag : public InstantAction {
 public:
  enum class Target { InstantFlag, Flag };
  enum class ActionType { Set, Add };

  static void Describe(TypeBuilder<PMTuFlag>& type);

  Target target = Target::InstantFlag;
  ActionType actionType = ActionType::Set;
  std::string flagName;
  int value = 0;

 private:
  void Act() override;
};
void Describe(EnumBuilder<PMTuFlag::Target>& type);
void Describe(EnumBuilder<PMTuFlag::ActionType>& type);

// Sends an event to the game flow.
class PMTuFsmEvent : public InstantAction {
 public:
  static void Describe(TypeBuilder<PMTuFsmEvent>& type);

  std::string eventName;

 private:
  void Act() override;
};

// Shows tutorial menus for as long as its state lasts, or takes all of them away.
class PMTuMenu : public InstantAction {
 public:
  enum class ActionType { Open = 0, CloseAll = 20, DisableAll = 21 };

  static void Describe(TypeBuilder<PMTuMenu>& type);

  ActionType actionType = ActionType::Open;
  std::vector<FsmValue> objNames;

 private:
  void OnEnter() override;
  void OnExit() override;
  void Act() override;
};
void Describe(EnumBuilder<PMTuMenu::ActionType>& type);

}  // namespace VellPackage
