/*
 * Turns the back key into the "EXIT" event inside an interior; elsewhere it returns false and
 * sends nothing.
 */
#include "town/TycoonBackProcHandler.h"

#include "core/fsm/FsmEntity.h"
#include "town/TycoonState.h"

namespace VellPackage::Tycoon {

bool TycoonBackProcHandler::Handler() {
  if (!TycoonState::Instance->isInInterior) return false;
  FsmEntity::SendEvent("EXIT");
  return true;
}

}  // namespace VellPackage::Tycoon
