#pragma once

#include "core/events/Values.h"
#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Camera;
}

namespace VellPackage::Tycoon {

// Zooms a camera by pinching, or smoothly to a target. The zoom is its field of view, or its orthographic size.
class CamPinchZoom : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<CamPinchZoom>& type);

  static inline bool isPause = false;

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  // Pinching is ignored until an animated zoom has arrived.
  void SetFOV(float fov, bool isAnimated);

  Range fovRange, othoSizeRange;
  // Per pixel of pinch.
  float perspectiveZoomSpeed = 0.5f, orthoZoomSpeed = 0.5f;
  Handle<Camera> cam;
  float forcedFovSpeed = 1;
  float forcedTargetFOV = 0;  // 0 for none.

 protected:
  void DoOnEnable() override { forcedTargetFOV = 0; }

 private:
  float& Zoom();
  void Pinch(float pixelsApart);
};

}  // namespace VellPackage::Tycoon
