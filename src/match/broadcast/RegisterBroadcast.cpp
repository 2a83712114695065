#include "club/SharedControlSB.h"
#include "engine/reflect/TypeBuilder.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/BroadcastSlots.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

namespace {

// The rules that the match's graph calls between the broadcast's at-bats.
void DescribeBroadcastRules(TypeBuilder<SharedControlSB>& type) {
  using T = SharedControlSB;
  type.Methods<&T::CheckInGameHitEvent, &T::CheckInGameAgain, &T::SetPlayballPlayer>();
}

}  // namespace

void RegisterBroadcast() {
  Extend(DescribeBroadcastRules);
  Register<BroadcastManager>();
  Register<BroadcastRecordSlot>();
  Register<BroadcastRecordChanceSlot>();
  Register<BroadcastPlayerSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
