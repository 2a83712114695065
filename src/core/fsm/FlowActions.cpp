/*
 * Carries out the graph actions that push and pop machines, start a scene's initialiser or wait
 * for a scene. Pushing and popping pass a name to the static stack in FsmEntity and are over in
 * one step. The two waiting actions stay open until Finish is called, by the initialiser's
 * callback or by the update that finds the scene active.
 */
#include "core/fsm/FlowActions.h"

#include "core/fsm/FsmEntity.h"
#include "core/fsm/InitSceneFromPM.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"

namespace VellPackage {

void PMPushFSM::Describe(TypeBuilder<PMPushFSM>& type) {
  type.Base<InstantAction>();
  type.Field<&PMPushFSM::fsmName>().Names("machine");
}

void PMPushFSM::Act() { FsmEntity::PushFsmEntity(fsmName); }

void PMPopFSM::Describe(TypeBuilder<PMPopFSM>& type) {
  type.Base<InstantAction>();
  type.Field<&PMPopFSM::eventName>();
}

void PMPopFSM::Act() { FsmEntity::PopFsmEntity(eventName); }

void PMWaitSceneComp::Describe(TypeBuilder<PMWaitSceneComp>& type) {
  type.Base<FsmAction>();
  type.Field<&PMWaitSceneComp::initSceneCompName>();
}

void PMWaitSceneComp::OnEnter() {
  if (const auto initialiser = InitSceneFromPM::Find(initSceneCompName)) {
    initialiser->InitScene(Bind(this, &FsmAction::Finish));
  }
}

void PMWaitSceneLoading::Describe(TypeBuilder<PMWaitSceneLoading>& type) {
  type.Base<FsmAction>();
  type.Field<&PMWaitSceneLoading::sceneName>().Names("scene");
  type.Field<&PMWaitSceneLoading::eventName>();
}

void PMWaitSceneLoading::OnUpdate() {
  if (Scenes::ActiveName() != sceneName) return;
  // Sent through Machine() and not FsmEntity::SendEvent, so it does not depend on which machine is
  // on top.
  Machine().SendEvent(eventName);
  Finish();
}

void PMLog::Describe(TypeBuilder<PMLog>& type) {
  type.Base<InstantAction>();
  type.Field<&PMLog::logString>();
}

}  // namespace VellPackage
