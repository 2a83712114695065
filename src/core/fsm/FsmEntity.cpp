/*
 * Keeps the stack of live machines and passes events to the one on top. OnLoad pushes the first
 * machine, at once or after the start scene has loaded. A push copies a template under a shared
 * anchor node, and a pop destroys the top and tells the machine below how to go on. currentFsm
 * mirrors the top of the stack, so code that changes the stack must set it again.
 */
#include "core/fsm/FsmEntity.h"

#include "core/settings/PrefVellPackage.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"

namespace VellPackage {

void FsmEntity::Describe(TypeBuilder<FsmEntity>& type) {
  using T = FsmEntity;
  type.Base<Component>();
  type.Field<&T::layerNum>();
  type.OptionalFields<&T::fsm>();
  type.Methods<&T::SendEvent, &T::GoToPreviousState>();
}

void FsmEntity::SendEvent(const std::string& eventName) {
  if (currentFsm) currentFsm->SendEvent(eventName);
}

void FsmEntity::GoToPreviousState() {
  if (currentFsm) currentFsm->GoToPreviousState();
}

std::string FsmEntity::ActiveStateName() { return currentFsm ? currentFsm->ActiveStateName() : ""; }

void FsmEntity::OnLoad() {
  const auto& pref = *PrefVellPackage::Instance;
  if (pref.startFsmName.empty()) return;
  if (pref.startSceneName.empty() || pref.startSceneName == Scenes::ActiveName()) return StartFsm();
  Scenes::OnLoaded().AddListener(&OnSceneLoaded);
}

void FsmEntity::OnSceneLoaded(const std::string& scene, SceneMode) {
  if (scene != PrefVellPackage::Instance->startSceneName) return;
  // Removed before the start, so that loading this scene again later does not push the start
  // machine a second time.
  Scenes::OnLoaded().RemoveListener(&OnSceneLoaded);
  StartFsm();
}

void FsmEntity::StartFsm() { PushFsmEntity(PrefVellPackage::Instance->startFsmName); }

Handle<Node> FsmEntity::Anchor() {
  // Made at the first push. The machines live below this node, so it has to outlast a change of
  // scene.
  if (!fsmAnchor) {
    fsmAnchor = Node::Create("[FsmObject]");
    fsmAnchor->KeepAcrossScenes();
  }
  return fsmAnchor;
}

void FsmEntity::PushFsmEntity(const std::string& fsmEntityName) {
  const Handle<Node> root = Templates::Get("Fsm/" + fsmEntityName);
  // Tested before anything is dropped, so a name without a template leaves the stack as it was.
  if (!root) return;
  const Handle<FsmEntity> original = root->GetComponent<FsmEntity>();
  // With layers 0, 1 and 2 on the stack, a template of layer 1 drops 2 and then 1, and lands on 0.
  // Layer numbers therefore rise strictly from bottom to top.
  const int layer = original->layerNum;
  while (!fsmStack.empty() && fsmStack.back()->layerNum >= layer) DropTop();
  fsmStack.push_back(original->InstaceFsmObj(Anchor()));
  currentFsm = fsmStack.back()->fsm;
}

void FsmEntity::PopFsmEntity(const std::string& eventName) {
  if (fsmStack.empty()) return;
  DropTop();
  // Set before the event is sent, because SendEvent and GoToPreviousState act on currentFsm.
  currentFsm = fsmStack.empty() ? nullptr : fsmStack.back()->fsm;
  if (!currentFsm) return;
  if (!eventName.empty()) {
    SendEvent(eventName);
  } else if (currentFsm->HasTransition("BACK")) {
    SendEvent("BACK");
  } else {
    GoToPreviousState();
  }
}

void FsmEntity::DropTop() {
  const Handle<FsmEntity> top = fsmStack.back();
  fsmStack.pop_back();
  top->DestroyFsmObj();
}

void FsmEntity::OnCreated() {
  if (!fsm) fsm = GetComponent<StateMachine>();
}

Handle<FsmEntity> FsmEntity::InstaceFsmObj(Handle<Node> parent) {
  return Instantiate(GetNode(), parent, [&](Node& copy) { copy.SetName(Name()); })->GetComponent<FsmEntity>();
}

// The node lasts to the end of the frame, but its machine must not act again.
void FsmEntity::DestroyFsmObj() {
  fsm->Stop();
  GetNode()->Destroy();
}

}  // namespace VellPackage
