#pragma once

#include <optional>

#include "core/frame/UpdatableBehaviour.h"
#include "economy/Cost.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/PointerEvents.h"

// Small tools of the test scenes.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Logs the name of the collider under the pointer when it goes down on the world, not on a widget.
class SelectTest : public UpdatableBehaviour, public IDragHandler {
 public:
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void OnBeginDrag(const PointerEvent& event) override { pos = Vec3(event.position, 0); }

  Vec3 pos{0};
  Ray ray;
  std::optional<RayHit> hit;
};

// Holds a price to look at in the editor of a scene.
class TestCode : public Component {
 public:
  static void Describe(TypeBuilder<TestCode>& type);

  Cost c;
};

// A component that does nothing, for trying out what every component goes through.
class bTest : public Component {};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
