#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace engine {
class Button;
}  // namespace engine

namespace VellPackage {

// Clicks a button only when the finger lifts where it came down. The button itself should be disabled.
class DisableDragButtonClick : public Component, public IPointerHandler {
 public:
  static void Describe(TypeBuilder<DisableDragButtonClick>& type);

  void OnPointerDown(const PointerEvent& event) override { enterPos = event.position; }
  void OnPointerUp(const PointerEvent& event) override;

  Handle<Button> button;

 private:
  Vec2 enterPos{0};
};

// Sets the way that a finger must go to start a drag, as a length on the glass.
class PhysicalDragThreshold : public Component {
 public:
  static constexpr float inchToCm = 2.54f;

  static void Describe(TypeBuilder<PhysicalDragThreshold>& type);

  void SetDragThreshold();

  float dragThresholdCM = 0.5f;

 protected:
  void OnStart() override { SetDragThreshold(); }
};

}  // namespace VellPackage
