#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Camera;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class BallController;

// A widget that lies over something in the stadium. It is anchored at the canvas's centre.
class ZoneMarker : public UpdatableBehaviour {
 public:
  ZoneMarker() { onUpdate = false; }

  // Where the main camera shows that node, in canvas units from the centre.
  static Vec2 CanvasPosition(Handle<Node> node);

 protected:
  void DoOnEnable() override;
  Vec2 PositionOver(Handle<Node> node) const;

  Handle<Node> anchor;
  Handle<Camera> mainCam;
  Vec2 screenArea{0};
  bool isInit = false;
};

// The frame of the strike zone. Each time that it is enabled it measures the zone and tells PlayState.
class UIStrikeZoneHandle : public ZoneMarker {
 public:
  float strikeWidth = 0, strikeHeight = 0;

 protected:
  void DoOnEnable() override;
};

// Marks where the pitch will end, which is what a swing must meet.
class UIBallFollowHandle : public ZoneMarker {
 public:
  UIBallFollowHandle() { onLateUpdate = true; }

  void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void SetPointVisible(bool visible) { SetActive(visible); }
};

// A ring around the pitch that closes as it nears the plate.
class UIBallOjbFollowHandle : public ZoneMarker {
 public:
  UIBallOjbFollowHandle() { onLateUpdate = true; }

  void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void SetPointVisible(bool visible);
  void OnHitArea() { SetActive(false); }

 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;

 private:
  Handle<BallController> bc;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
