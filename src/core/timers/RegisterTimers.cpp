/*
 * Registers both timer types with the reflection system, TimerEntity before Timer.
 */
#include "core/timers/Timer.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterTimers() {
  Register<TimerEntity>();
  Register<Timer>();
}

}  // namespace VellPackage
