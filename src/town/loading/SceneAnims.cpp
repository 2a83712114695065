/*
 * Two timed scene effects that run from their Update methods. One counts a drive's time down and
 * moves the bus node by the share that has passed; the other starts two animator states at set
 * delays after it is enabled.
 */
#include "town/loading/SceneAnims.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage::Tycoon {

void AnimMoveBus::Describe(TypeBuilder<AnimMoveBus>& type) {
  type.Base<Component>();
  type.Field<&AnimMoveBus::myTF>();
  type.Methods<&AnimMoveBus::EnterBus, &AnimMoveBus::ExitBus>();
}

void AnimMoveBus::Drive(Vec3 from, Vec3 to, float seconds) {
  startPos = from;
  endPos = to;
  fullTime = currentTime = seconds;
}

void AnimMoveBus::Update() {
  if (currentTime <= 0) return;
  currentTime -= Time::Delta();
  // With 0.85 of 1.7 seconds left the factor is 0.5, so the bus is halfway.
  myTF->SetLocalPosition(Lerp(startPos, endPos, 1 - currentTime / fullTime));
}

void AnimTrans::OnEnabled() { startTime = startTime2 = Time::Now(); }

void AnimTrans::Update() {
  PlayOnce(startTime, 2, "idleStart");
  PlayOnce(startTime2, 5, "start");
}

void AnimTrans::PlayOnce(float& since, float delay, const char* state) {
  // Zero marks a state as played until the next enabling.
  if (since == 0 || Time::Now() - since <= delay) return;
  since = 0;
  GetComponent<Animator>()->Play(state, 0, 0);
}

}  // namespace VellPackage::Tycoon
