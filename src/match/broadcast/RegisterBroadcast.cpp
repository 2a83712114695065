#include "engine/reflect/TypeBuilder.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/BroadcastSlots.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterBroadcast() {
  Register<BroadcastManager>();
  Register<BroadcastRecordSlot>();
  Register<BroadcastRecordChanceSlot>();
  Register<BroadcastPlayerSlot>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
