/*
 * Turns a node at a speed that eases towards a target speed. A drag sets the target from its
 * horizontal movement, the end of the drag sets it to 0, and OnUpdate moves the speed towards it
 * and applies the turn.
 */
#include "ui/widgets/UITouchSpin.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage {

void UITouchSpin::Describe(TypeBuilder<UITouchSpin>& type) {
  using T = UITouchSpin;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::rotAnchor, &T::rotDir, &T::lerpSpeed, &T::isRealTime>();
}

// A drag that was cut off by the screen closing gets no end.
void UITouchSpin::DoOnEnable() {
  // Without this, the first real-time step would include the whole time spent disabled.
  prevRealTime = Time::RealNow();
  targetSpeedLerp = 0;
}

void UITouchSpin::OnDrag(const PointerEvent& event) {
  // The exchange stores the new position and yields the old one: moving from x 100 to 90 gives 10,
  // so a drag to the left is positive.
  targetSpeedLerp = std::exchange(prevDragPos, event.position).x - event.position.x;
}

void UITouchSpin::OnUpdate(float deltaTime, float, float, float currentRealTime) {
  const float seconds = isRealTime ? currentRealTime - std::exchange(prevRealTime, currentRealTime) : deltaTime;
  rotSpeedLerp = Lerp(rotSpeedLerp, targetSpeedLerp, seconds * lerpSpeed);
  if (rotSpeedLerp == 0) return;
  // Normalizing keeps rounding errors from building up over many small turns.
  rotAnchor->SetLocalRotation(glm::normalize(rotAnchor->LocalRotation() * FromEuler(rotDir * rotSpeedLerp)));
}

}  // namespace VellPackage
