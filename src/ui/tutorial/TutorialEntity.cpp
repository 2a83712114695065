/*
 * Turns a tutorial's template into a running instance and takes it down again. StartTutorial
 * copies the template under a shared anchor node and keeps the copy's machine in currentFsm, which
 * is what EndTutorial stops and whose node it destroys. TutorialManager calls both and holds the
 * run's other state.
 */
#include "ui/tutorial/TutorialEntity.h"

#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage {

void TutorialEntity::Describe(TypeBuilder<TutorialEntity>& type) {
  using T = TutorialEntity;
  type.Base<Component>();
  type.Field<&T::fsm>().Optional();
  type.Fields<&T::tutorialSceneName, &T::completeFlagAtStart, &T::instanceFlags>();
  type.AfterLoad<&T::FindOwnMachine>();
}

void TutorialEntity::FindOwnMachine() {
  if (!fsm) fsm = GetComponent<StateMachine>();
  // Failing here lets the other methods use fsm without a check.
  if (!fsm) Fail("a tutorial needs a StateMachine");
}

Handle<TutorialEntity> TutorialEntity::StartTutorial(const std::string& tutorialName) {
  // Made again when the earlier anchor has gone with its scene.
  if (!tutorialAnchor) tutorialAnchor = Node::Create("[TutorialObject]");
  const Handle<Node> original = Templates::Find("Tutorial/" + tutorialName);
  if (!original) return nullptr;

  const Handle<TutorialEntity> tutorial = original->GetComponent<TutorialEntity>();
  const std::string& scene = tutorial->tutorialSceneName;
  if (!scene.empty() && !Scenes::IsLoaded(scene)) Scenes::Load(scene, SceneMode::Additive);

  const Handle<TutorialEntity> instance = tutorial->InstaceTutorialObj(tutorialAnchor);
  currentFsm = instance->fsm;
  return instance;
}

void TutorialEntity::EndTutorial() {
  if (!currentFsm) return;
  currentFsm->Stop();
  currentFsm->GetNode()->Destroy();
}

Handle<TutorialEntity> TutorialEntity::InstaceTutorialObj(Handle<Node> parent) const {
  // The copy takes the machine's name, and TutorialManager uses the entity's name as the key of
  // the completion flag.
  const Handle<Node> copy = Instantiate(fsm->GetNode(), parent, [&](Node& node) { node.SetName(fsm->Name()); });
  return copy->GetComponent<TutorialEntity>();
}

void TutorialEntity::PresetInstanceFlag() const {
  for (const std::string& flag : instanceFlags) TutorialManager::Instance()->SetFlag(flag, 1);
}

}  // namespace VellPackage
