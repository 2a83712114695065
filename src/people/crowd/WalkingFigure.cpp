/*
 * Moves a figure and derives its pace from oldPos, which Place and WalkTo reset so that a jump
 * adds no distance. MeasureSpeed has to run each frame, as HasArrived waits for its speed to reach
 * exactly 0.
 */
#include "people/crowd/WalkingFigure.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage::Tycoon::Adoptor {

void WalkingFigure::Describe(TypeBuilder<WalkingFigure>& type) {
  using T = WalkingFigure;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::agent, &T::anim, &T::speedScale, &T::arriveMinDist>();
}

void WalkingFigure::DoOnDisable() { agent->SetEnabled(false); }

void WalkingFigure::Place(Vec3 position) {
  GetNode()->SetWorldPosition(position);
  oldPos = position;
}

void WalkingFigure::WalkTo(Vec3 position) {
  agent->SetEnabled(true);
  agent->SetDestination(position);
  walkTarget = position;
  moveStartTime = Time::Now();
  oldPos = GetNode()->WorldPosition();
}

void WalkingFigure::MeasureSpeed(float smoothDeltaTime) {
  constexpr float kSmoothing = 0.25f, kRest = 0.0001f;
  const Vec3 position = GetNode()->WorldPosition();
  const float moved = glm::distance(position, std::exchange(oldPos, position));
  // Closes a quarter of the gap each time: standing still, 0.04 becomes 0.03, then 0.0225, and
  // below kRest it drops to 0.
  speed += kSmoothing * (moved * smoothDeltaTime - speed);
  if (speed < kRest) speed = 0;
  anim->SetFloat(speedHash, speedScale * speed);
}

bool WalkingFigure::HasArrived() const {
  constexpr float kShortestTrip = 1;
  // Speed can still be 0 just after an order, so standing still counts only after kShortestTrip.
  if (speed != 0 || !agent->IsEnabled() || Time::Now() <= moveStartTime + kShortestTrip) return false;
  return agent->Status() != PathStatus::Complete || agent->RemainingDistance() < arriveMinDist;
}

}  // namespace VellPackage::Tycoon::Adoptor
