/*
 * Runs the street: two independent timers in OnUpdate bring cars and walkers, and static calls
 * bring the bus in and send it off. ShowBus reserves the first lane, clears it and turns the
 * camera to the stop; the bus reports back through TrafficBus::BusArrive, and OutBus plays its
 * exit and widens the view again. The lane stays reserved until the component is next enabled. The
 * static calls do nothing before an instance exists.
 */
#include "club/town/TrafficControl.h"

#include "core/utility/TransformExtension.h"
#include "core/utility/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/base/numbers/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/timing/Time.h"
#include "people/SharedControlAD.h"
#include "people/crowd/PeopleManager.h"
#include "people/crowd/StreetPeopleControl.h"
#include "town/camera/FieldCamControl.h"
#include "ui/motion/TransformUpdatables.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kBusLane = 0;

// Relies on the upper end being left out, so that the size itself is never drawn. An empty list
// has no valid index, and at() then throws in the callers.
int AnyIndexOf(const auto& list) { return Random::Range(0, static_cast<int>(list.size())); }

Handle<Node> SpawnAnyOf(const std::vector<Handle<Node>>& templates, Handle<Node> parent) {
  return NodePool::Require(PeopleManager::kPool)->Spawn(templates.at(AnyIndexOf(templates)), parent);
}

}  // namespace

void TrafficControl::Describe(TypeBuilder<TrafficControl>& type) {
  using T = TrafficControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::cars, &T::trafficAnchor, &T::peopleAnchor, &T::streetPeoplePoint, &T::peoplePrefab,
              &T::carIntervalRangeStart, &T::carIntervalRangeEnd, &T::peopleIntervalRangeStart,
              &T::peopleIntervalRangeEnd, &T::busAnchor, &T::busAnim>();
}

void TrafficControl::DoOnEnable() {
  busAnchor->SetActive(false);
  // Both times at 0 make a car and a walker due at the first update after time 0.
  nextCarUpdateTime = nextPeopleUpdateTime = 0;
  isBusActived = false;
}

void TrafficControl::OnUpdate(float, float, float currentTime, float) {
  if (currentTime > nextCarUpdateTime) {
    // Counted from now and not from the missed time, so a long gap brings one car and not a burst:
    // due at 10 but updated at 30, the next comes between 32 and 35 with the default range.
    nextCarUpdateTime = currentTime + Random::Range(carIntervalRangeStart, carIntervalRangeEnd);
    SpawnCar();
  }
  if (currentTime > nextPeopleUpdateTime) {
    nextPeopleUpdateTime = currentTime + Random::Range(peopleIntervalRangeStart, peopleIntervalRangeEnd);
    SpawnStreetPeople();
  }
}

void TrafficControl::SpawnStreetPeople() {
  const int from = AnyIndexOf(streetPeoplePoint);
  const auto walker = SpawnAnyOf(peoplePrefab, peopleAnchor)->GetComponent<StreetPeopleControl>();
  walker->Place(Utility::RandomPos(streetPeoplePoint.at(from)));
  // The walker heads for the other end: 1 - 0 is 1, and 1 - 1 is 0. This needs exactly two points;
  // an index of 2 would give -1.
  walker->MoveTo(Utility::RandomPos(streetPeoplePoint.at(1 - from)));
}

void TrafficControl::SpawnCar() {
  const int lane = AnyIndexOf(trafficAnchor);
  // A car drawn for the reserved lane is dropped and not moved to another, so the other lanes get
  // no busier while the bus is there.
  if (lane != kBusLane || !isBusActived) TransformExtension::Reset(SpawnAnyOf(cars, trafficAnchor.at(lane)));
}

void TrafficControl::ShowBus() {
  constexpr float kCloseUpFov = 8, kCloseUpDelay = 2;
  if (!Instance) return;
  Instance->isBusActived = true;
  Instance->ClearBusLane();
  FieldCamControl::Instance->ForcedTargetMove(Instance->busAnchor->WorldPosition());
  FieldCamControl::Instance->CamFovInterval(kCloseUpFov, kCloseUpDelay);
  Instance->busAnchor->SetActive(true);
}

void TrafficControl::ClearBusLane() {
  constexpr float kClearedSeconds = 3, kHurry = 2;
  const Handle<Node> lane = trafficAnchor.at(kBusLane);
  // Counts down, since destroying a child may shift the ones after it.
  for (int index = lane->ChildCount() - 1; index >= 0; --index) {
    const Handle<LocalPosUpdatable> car = lane->Child(index)->GetComponent<LocalPosUpdatable>();
    // Children that do not move by this component are left alone.
    if (!car) continue;
    car->StartTime() - Time::Now() < kClearedSeconds ? car->GetNode()->Destroy() : car->ChangeSpeed(kHurry);
  }
}

void TrafficControl::OutBus() {
  constexpr float kUsualFov = 15;
  if (!Instance) return;
  Instance->busAnim->Play("exit");
  // Ends the close-up of ShowBus, which had narrowed the view to 8.
  FieldCamControl::Instance->pinchZoom->SetFOV(kUsualFov, true);
}

void TrafficControl::BusArrive() {
  // The walk to the portal is ended here only when nobody is still on the way; otherwise this call
  // changes nothing.
  if (PeopleManager::Instance->ToPortalPeopleCount() <= 0) SharedControlAD::PeopleToPortalEnd();
}

void TrafficBus::Describe(TypeBuilder<TrafficBus>& type) {
  type.Base<Component>();
  type.Field<&TrafficBus::traffic>();
  // Listed as a method so that the bus's animation can call it by name.
  type.Methods<&TrafficBus::BusArrive>();
}

void MarkerBus::Describe(TypeBuilder<MarkerBus>& type) {
  type.Base<Component>();
  type.Field<&MarkerBus::anim>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
