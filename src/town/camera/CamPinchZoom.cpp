/*
 * Changes the camera's zoom each frame, either towards a forced target or by the current pinch. A
 * target set by SetFOV takes precedence, and OnUpdate clears it on arrival so that pinching works
 * again.
 */
#include "town/camera/CamPinchZoom.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace VellPackage::Tycoon {

void CamPinchZoom::Describe(TypeBuilder<CamPinchZoom>& type) {
  using T = CamPinchZoom;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::fovRange, &T::othoSizeRange, &T::perspectiveZoomSpeed, &T::orthoZoomSpeed, &T::cam,
              &T::forcedFovSpeed>();
}

void CamPinchZoom::OnUpdate(float, float smoothDeltaTime, float, float) {
  constexpr float kArrived = 0.01f;
  if (forcedTargetFOV != 0) {
    // Each frame closes a share of the remaining gap, so the zoom slows as it nears the target and
    // needs the tolerance below to end.
    Zoom() = Lerp(Zoom(), forcedTargetFOV, forcedFovSpeed * smoothDeltaTime);
    if (std::abs(Zoom() - forcedTargetFOV) < kArrived) forcedTargetFOV = 0;
  } else if (!isPause && Input::PinchDelta() != 0) {
    Pinch(Input::PinchDelta());
  }
}

void CamPinchZoom::SetFOV(float fov, bool isAnimated) { (isAnimated ? forcedTargetFOV : Zoom()) = fov; }

float& CamPinchZoom::Zoom() { return cam->orthographic ? cam->orthographicSize : cam->fieldOfView; }

void CamPinchZoom::Pinch(float pixelsApart) {
  const Range& range = cam->orthographic ? othoSizeRange : fovRange;
  const float speed = cam->orthographic ? orthoZoomSpeed : perspectiveZoomSpeed;
  // Moving the fingers 10 pixels apart at speed 0.5 takes a zoom of 60 to 55. Only pinching is
  // held to the range; SetFOV is not.
  Zoom() = Clamp(Zoom() - pixelsApart * speed, range.min, range.max);
}

}  // namespace VellPackage::Tycoon
