#pragma once

#include "club/roster/PlayerTypes.h"
#include "core/events/VellAction.h"
#include "core/frame/UpdatableBehaviour.h"
#include "engine/physics/Collider.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The ball. As a pitch it steers itself to its end point; once it is hit, physics moves it. It tells the stadium's
// areas apart by their tags.
class BallController : public UpdatableBehaviour, public ContactListener {
 public:
  // The pitch is about to cross the plate.
  static inline VellAction<> OnBallHitArea;

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnCollisionEnter(Handle<Collider> other) override;

  void InitBall(Handle<Node> endPoint, float unitsPerSecond, PlayerSpecialist kind, float breakSize);
  // Whether a bat can reach it now.
  bool CheckHitBall();
  // To the end point; negative just behind it.
  float GetBallDistance() const;
  void HitBall(Vec3 velocity);
  static Handle<Node> GetHitPref(int type);
  // For the hand that caught it.
  void Stop();

  Handle<Node> target;
  float speed = 0;
  PlayerSpecialist ballType = PlayerSpecialist::P_fa;
  float changeValue = 0;
  float hitDistance = 0;
  int positive = 1;
  float timer = 0;          // When the pitch began.
  bool isPitting = false;   // It is being pitched,
  bool isChange = false;    // still turns towards its end point,
  bool passChange = false;  // and has yet to break.
  bool isField = false;     // It has been hit and has touched the field.

 protected:
  void DoOnEnable() override { isPitting = isChange = false; }

 private:
  Handle<Node> myTF;
};

// Makes a batted ball easier to follow: its node goes with the ball, or as a shadow along the ground below it.
class BallMarker : public Component {
 public:
  static void Describe(TypeBuilder<BallMarker>& type);

  bool isShadow = false;

 private:
  void LateUpdate() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
