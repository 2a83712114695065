/*
 * Drives animations by the seconds since they were enabled. Enabling stores the start time of the
 * clock that isRealtime picks, and each update passes Animate the difference.
 */
#include "ui/motion/ClockedUpdatable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "ui/motion/AnimationCurveExtension.h"

namespace VellPackage {

void ClockedUpdatable::Describe(TypeBuilder<ClockedUpdatable>& type) {
  type.Base<UpdatableBehaviour>();
  type.Fields<&ClockedUpdatable::timeScale, &ClockedUpdatable::isRealtime>();
}

// Changing isRealtime while enabled would subtract one clock's time from the other's.
void ClockedUpdatable::DoOnEnable() { startTime = isRealtime ? Time::RealNow() : Time::Now(); }

void ClockedUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
  Animate((isRealtime ? currentRealTime : currentTime) - startTime);
}

void CurveUpdatable::Describe(TypeBuilder<CurveUpdatable>& type) {
  type.Base<ClockedUpdatable>();
  type.Field<&CurveUpdatable::animCurve>();
}

void CurveUpdatable::PresetCurve(int type) { AnimationCurveExtension::PresetCurve(animCurve, type); }

}  // namespace VellPackage
