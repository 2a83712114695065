#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Camera;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The stadium's camera: behind the batter, behind the pitcher, or after a batted ball.
class GroundCamControl : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<GroundCamControl>& type);
  GroundCamControl();

  static inline Handle<GroundCamControl> Instance;

  // The view of the user's side.
  static void InitCamera();
  static void AttPositionCam();
  static void DefPositionCam();
  // Starts to follow the ball a second from now.
  static void HitPositionCam();

  void OnFixedUpdate(float fixedDeltaTime, float fixedTime, float fixedUnscaledDeltaTime,
                     float fixedUnscaledTime) override;

  Handle<Camera> mainCam;
  // Nested in this order.
  Handle<Node> camMasterAnchor, camMoveAnchor, camRotAnchor, camDistAnchor;
  // A position is the pivot, which the camera looks at from 19.6 units away; a view is a field of view.
  Vec3 basePosition{0}, baseRotation{0};
  Vec3 attPosition{0}, attRotation{0};
  Vec3 defPosition{0}, defRotation{0};
  Vec3 hitPosition{0}, hitRotation{0};
  float attView = 60, defView = 60, hitView = 60;
  bool isTraking = false;

 protected:
  void OnCreated() override { Instance = this; }

 private:
  void ShowPreset(Vec3 position, Vec3 rotation, float view);
  void DelayTraking();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
