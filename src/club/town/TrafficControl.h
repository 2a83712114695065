#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The street in front of the town: its cars, the people on its pavement, and the club's bus.
class TrafficControl : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<TrafficControl>& type);

  static inline Handle<TrafficControl> Instance;

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  // Clears the bus lane, and has the bus arrive with the camera on its stop.
  static void ShowBus();
  static void OutBus();
  void BusArrive();

  std::vector<Handle<Node>> cars;
  // The lanes; the bus takes the first.
  std::vector<Handle<Node>> trafficAnchor;
  Handle<Node> peopleAnchor;
  // The two ends of the pavement.
  std::vector<Handle<BoxCollider>> streetPeoplePoint;
  std::vector<Handle<Node>> peoplePrefab;
  // Seconds from one to the next.
  float carIntervalRangeStart = 2, carIntervalRangeEnd = 5;
  float peopleIntervalRangeStart = 1, peopleIntervalRangeEnd = 2;
  Handle<Node> busAnchor;
  Handle<Animator> busAnim;

 protected:
  void OnCreated() override { Instance = this; }
  void DoOnEnable() override;

 private:
  void SpawnCar();
  void SpawnStreetPeople();
  void ClearBusLane();

  float nextCarUpdateTime = 0, nextPeopleUpdateTime = 0;
  bool isBusActived = false;
};

// On the bus, whose animation tells it when it has stopped.
class TrafficBus : public Component {
 public:
  static void Describe(TypeBuilder<TrafficBus>& type);

  void BusArrive() { traffic->BusArrive(); }

  Handle<TrafficControl> traffic;
};

// Marks the bus of a scene.
class MarkerBus : public Component {
 public:
  static void Describe(TypeBuilder<MarkerBus>& type);

  static inline Handle<MarkerBus> Instance;

  Handle<Animator> anim;

 protected:
  void OnCreated() override { Instance = this; }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
