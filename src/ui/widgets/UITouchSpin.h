#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "engine/widgets/PointerEvents.h"

namespace VellPackage {

// A turntable that a drag over this node spins, and that eases out after the release.
class UITouchSpin : public UpdatableBehaviour, public IDragHandler {
 public:
  static void Describe(TypeBuilder<UITouchSpin>& type);

  void OnBeginDrag(const PointerEvent& event) override { prevDragPos = event.position; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { targetSpeedLerp = 0; }
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Node> rotAnchor;
  Vec3 rotDir{0, 1, 0};  // Degrees for each pixel of speed.
  float lerpSpeed = 10;
  bool isRealTime = false;

 protected:
  void DoOnEnable() override;

 private:
  float prevRealTime = 0;
  Vec2 prevDragPos{0};
  float rotSpeedLerp = 0;
  float targetSpeedLerp = 0;
};

}  // namespace VellPackage
