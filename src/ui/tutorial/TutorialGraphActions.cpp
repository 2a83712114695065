/*
 * Connects state graphs to the tutorial system: the actions read their fields from data and, on
 * entry, pass requests to TutorialManager, TutorialMenuManager, FsmEntity or the saved flags. They
 * do their work in Act and are then done, except that PMTuMenu in its Open form undoes on exit
 * what it did on entry.
 */
#include "ui/tutorial/TutorialGraphActions.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialSteps.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

namespace VellPackage {

void PMCheckAndStartTuto::Describe(TypeBuilder<PMCheckAndStartTuto>& type) {
  type.Base<InstantAction>();
  type.Field<&PMCheckAndStartTuto::tutorialName>().Names("tutorial").Shorthand();
}

void PMCheckAndStartTuto::Act() { TutorialManager::Instance()->CheckAndStartTutorial(tutorialName); }

void PMTuAction::Describe(TypeBuilder<PMTuAction>& type) {
  type.Base<InstantAction>();
  type.Fields<&PMTuAction::actionName, &PMTuAction::args>();
}

void PMTuAction::Act() {
  // Another actionName, or an empty args, does nothing.
  if (actionName == "destroy" && !args.empty()) TuaDestroyUI::DestroyNamedUI(args[0]);
}

void PMTuEnd::Describe(TypeBuilder<PMTuEnd>& type) {
  type.Base<InstantAction>();
  type.Field<&PMTuEnd::linkedTutorial>().Names("tutorial").Shorthand();
}

// When no tutorial runs, EndTutorial returns at once, and linkedTutorial is not started either.
void PMTuEnd::Act() { TutorialManager::Instance()->EndTutorial(linkedTutorial); }

void Describe(EnumBuilder<PMTuEvent::ActionType>& type) {
  using enum PMTuEvent::ActionType;
  type.Values<Next, Branch>();
}

void PMTuEvent::Describe(TypeBuilder<PMTuEvent>& type) {
  using T = PMTuEvent;
  type.Base<InstantAction>();
  type.Fields<&T::type, &T::useCondition, &T::tutorialStates, &T::branchIndex>();
}

void PMTuEvent::Act() {
  const Handle<TutorialManager> tutorials = TutorialManager::Instance();
  // With useCondition and an empty tutorialStates, a running tutorial is still required.
  if (useCondition && !tutorials->IsInTutorialState(tutorialStates)) return;
  type == ActionType::Next ? tutorials->NextTutorial() : tutorials->BranchTutorial(branchIndex);
}

void Describe(EnumBuilder<PMTuFlag::Target>& type) {
  type.Values<PMTuFlag::Target::InstantFlag, PMTuFlag::Target::Flag>();
}

void Describe(EnumBuilder<PMTuFlag::ActionType>& type) {
  using enum PMTuFlag::ActionType;
  type.Values<Set, Add>();
}

void PMTuFlag::Describe(TypeBuilder<PMTuFlag>& type) {
  using T = PMTuFlag;
  type.Base<InstantAction>();
  type.Fields<&T::target, &T::actionType, &T::flagName, &T::value>();
}

void PMTuFlag::Act() {
  const auto change = [&](auto& flags) {
    // Add with value 2 turns a flag of 3 into 5; an instant flag that is unset reads as 0 and
    // becomes 2. Instant flags stay unchanged while no tutorial runs.
    flags.SetFlag(flagName, value + (actionType == ActionType::Add ? flags.GetFlag(flagName) : 0));
  };
  if (target == Target::InstantFlag) {
    change(*TutorialManager::Instance());
  } else if (Flag::Instance) {
    change(*Flag::Instance);
  }
}

void PMTuFsmEvent::Describe(TypeBuilder<PMTuFsmEvent>& type) {
  type.Base<InstantAction>();
  type.Field<&PMTuFsmEvent::eventName>().Shorthand();
}

void PMTuFsmEvent::Act() { FsmEntity::SendEvent(eventName); }

void Describe(EnumBuilder<PMTuMenu::ActionType>& type) {
  using enum PMTuMenu::ActionType;
  type.Values<Open, CloseAll, DisableAll>();
}

void PMTuMenu::Describe(TypeBuilder<PMTuMenu>& type) {
  type.Base<InstantAction>();
  type.Field<&PMTuMenu::actionType>();
  type.Field<&PMTuMenu::objNames>().Shorthand();
}

void PMTuMenu::OnEnter() {
  if (actionType != ActionType::Open) return InstantAction::OnEnter();
  for (const FsmValue& name : objNames) TutorialMenuManager::Instance()->OpenMenu(StringOf(name));
  // The action is done, but its menus stay open until OnExit.
  Finish();
}

void PMTuMenu::OnExit() {
  if (actionType != ActionType::Open) return InstantAction::OnExit();
  // The menus are found again by the same names, so objNames must not change while the state is
  // active.
  for (const FsmValue& name : objNames) TutorialMenuManager::Instance()->CloseMenu(StringOf(name));
}

void PMTuMenu::Act() {
  // From here NextTutorial sends NEXT to the graph and no longer reaches a step in a menu that is
  // being taken away.
  TutorialManager::Instance()->tutorialStep = nullptr;
  const Handle<TutorialMenuManager> menus = TutorialMenuManager::Instance();
  actionType == ActionType::CloseAll ? menus->CloseAllMenu() : menus->DisableAllMenu();
}

}  // namespace VellPackage
