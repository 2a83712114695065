#include "engine/reflect/TypeBuilder.h"
#include "match/broadcast/BroadcastManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterBroadcast() { Register<BroadcastManager>(); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
