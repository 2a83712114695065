/*
 * Passes static calls on to the one SharedControl object and switches the town's modes in
 * TycoonState. The static questions go through virtual methods, so a derived object in Instance
 * gives its own answers. Instance must be set before they are called.
 */
#include "town/SharedControl.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/TycoonState.h"
#include "town/view/FieldManager.h"

namespace VellPackage::Tycoon {
namespace {

// Entering and leaving both end build mode and room installing, so neither mode carries over
// between town and room.
void SetInInterior(bool inside) {
  TycoonState& state = *TycoonState::Instance;
  state.isBuildMode.SetValue(false);
  state.isInInterior = inside;
  state.isRoomInstallMode.SetValue(false);
}

}  // namespace

void SharedControl::Describe(TypeBuilder<SharedControl>& type) {
  using T = SharedControl;
  type.Methods<&T::RedrawField, &T::EnterInterior, &T::ExitInterior, &T::BranchBuildMode>();
}

bool SharedControl::IsAvailableSlot(int slotNum) { return Instance->mIsAvailableSlot(slotNum); }

bool SharedControl::IsLocked(const std::vector<UnlockCond>& cond) { return Instance->mIsLocked(cond); }

void SharedControl::RedrawField() { Instance->mRedrawField(); }

void SharedControl::mRedrawField() {
  // Without a field manager there is nothing to draw, and the call does nothing.
  if (FieldManager::Instance) FieldManager::Instance->RedrawField();
}

void SharedControl::EnterInterior() { SetInInterior(true); }

void SharedControl::ExitInterior() { SetInInterior(false); }

void SharedControl::BranchBuildMode() {
  FsmEntity::SendEvent(TycoonState::Instance->isBuildMode.Value() ? "BUILD_MODE" : "NORMAL");
}

}  // namespace VellPackage::Tycoon
