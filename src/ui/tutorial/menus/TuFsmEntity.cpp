/*
 * Forwards named events to one shared state machine, which the first node created supplies and
 * keeps across scene loads.
 */
#include "ui/tutorial/menus/TuFsmEntity.h"

#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void TuFsmEntity::Describe(TypeBuilder<TuFsmEntity>& type) {
  type.Base<Component>();
  type.Field<&TuFsmEntity::enableAndStartTuto>();
}

void TuFsmEntity::SendEvent(const std::string& eventName) {
  if (fsm) fsm->SendEvent(eventName);
}

void TuFsmEntity::OnCreated() {
  // A machine is already held, so this node goes before it can replace it.
  if (fsm) return GetNode()->DestroyNow();
  fsm = GetComponent<StateMachine>();
  GetNode()->KeepAcrossScenes();
}

void TuFsmEntity::OnEnabled() {
  if (enableAndStartTuto) SendEvent("START_TUTO");
}

}  // namespace VellPackage
