/*
 * Runs a countdown that starts over at each enabling and then destroys, disables or despawns the
 * node. DoOnEnable turns the subclass's Seconds() into an absolute end time, and OnUpdate compares
 * the clock with it and calls the subclass's Expire().
 */
#include "ui/motion/TimerUpdatables.h"

#include "core/utility/Utility.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage {

void CountdownUpdatable::Describe(TypeBuilder<CountdownUpdatable>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&CountdownUpdatable::isRealTime>();
}

void CountdownUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
  if ((isRealTime ? currentRealTime : currentTime) > endTime) Expire();
}

// The clock must be the one that OnUpdate reads, so isRealTime should not change during a
// countdown. With Now() at 12 and Seconds() at 3, the first update later than 15 expires.
void CountdownUpdatable::DoOnEnable() { endTime = (isRealTime ? Time::RealNow() : Time::Now()) + Seconds(); }

void TimeToDestroyUpdatable::Describe(TypeBuilder<TimeToDestroyUpdatable>& type) {
  type.Base<CountdownUpdatable>();
  type.Field<&TimeToDestroyUpdatable::destroyTime>().Shorthand();
}

void TimeToDisableUpdatable::Describe(TypeBuilder<TimeToDisableUpdatable>& type) {
  type.Base<CountdownUpdatable>();
  type.Field<&TimeToDisableUpdatable::disableTime>().Shorthand();
}

void TimeToDespawnUpdatable::Describe(TypeBuilder<TimeToDespawnUpdatable>& type) {
  using T = TimeToDespawnUpdatable;
  type.Base<CountdownUpdatable>();
  type.Fields<&T::poolName, &T::despawnToPool, &T::destroyTime>();
}

void TimeToDespawnUpdatable::Expire() {
  despawnToPool ? Utility::DespawnToPool(poolName, GetNode(), true) : Utility::Despawn(poolName, GetNode(), true);
}

}  // namespace VellPackage
