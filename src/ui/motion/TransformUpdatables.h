#pragma once

#include "ui/motion/ClockedUpdatable.h"

// Each of these moves its `target`, or its own node without one. The Set... methods take the present pose as the
// initial one.
namespace VellPackage {

// Turns steadily, in turns a second about each axis.
class SpinUpdatable : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<SpinUpdatable>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void ChangeSpeed(float multiplier) override { speedScale = multiplier; }
  void SetInitScale();

  Handle<Node> target;
  Vec3 speed{0};
  // The most that is added to or taken from `speed`, once.
  Vec3 random{0};
  float speedScale = 1;
  bool isRealtime = false;

 protected:
  void OnStart() override;

 private:
  Vec3 realRotationPerSecond{0};
  float oldRealTime = 0;
  float realDelta = 0;
};

// Swings by a curve of degrees for each axis.
class AngleUpdatable : public ClockedUpdatable {
 public:
  static void Describe(TypeBuilder<AngleUpdatable>& type);

  void DoOnEnable() override;
  void ChangeSpeed(float multiplier) override { timeScale = multiplier; }
  void SetIniPosition();

  Handle<Node> target;
  Vec3 initRot{0};
  Curve xCurve, yCurve, zCurve;
  // Starts up to a second late.
  bool isRandomStart = false;

 protected:
  void Animate(float elapsed) override;
};

// The base of the two that can start anywhere in their curve's span and that go on from where they were paused.
class SwayUpdatable : public CurveUpdatable {
 public:
  static void Describe(TypeBuilder<SwayUpdatable>& type);

  void DoOnEnable() override;
  void ChangeSpeed(float multiplier) override { timeScale = multiplier; }

  Handle<Node> target;
  bool isRandomStart = false;
};

// Moves between two offsets from its initial position.
class LocalPosUpdatable : public SwayUpdatable {
 public:
  static void Describe(TypeBuilder<LocalPosUpdatable>& type);

  void SetIniPosition();

  Vec3 initPositon{0}, position0{0}, position1{0};

 protected:
  void Animate(float elapsed) override;
};

// Turns between two offsets from its initial Euler angles.
class LocalRotUpdatable : public SwayUpdatable {
 public:
  static void Describe(TypeBuilder<LocalRotUpdatable>& type);

  void SetIniPosition();

  Vec3 initRot{0}, rot0{0}, rot1{0};

 protected:
  void Animate(float elapsed) override;
};

// Moves a rectangle between two offsets from its initial anchored position.
class LocalAnchorPosUpdatable : public CurveUpdatable {
 public:
  static void Describe(TypeBuilder<LocalAnchorPosUpdatable>& type);

  void ChangeSpeed(float multiplier) override { timeScale = multiplier; }
  void SetIniPosition();

  Handle<Node> target;
  Vec3 initPositon{0}, position0{0}, position1{0};

 protected:
  void Animate(float elapsed) override;
};

// Pulses between two multiples of its initial scale.
class LocalScaleUpdatable : public CurveUpdatable {
 public:
  static void Describe(TypeBuilder<LocalScaleUpdatable>& type);

  void SetInitScale();
  void SetInitScaleSelf();

  Handle<Node> target;
  Vec3 initScale{1}, scale0{1}, scale1{1};
  // The multiple of the last frame.
  Vec3 eval{1};

 protected:
  void Animate(float elapsed) override;
};

// Holds a scale against other animation; without a target, the one that its node starts with.
class LocalScaleFixUpdatable : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<LocalScaleFixUpdatable>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void SetInitScale();

  Handle<Node> target;
  Vec3 initScale{1};
};

}  // namespace VellPackage
