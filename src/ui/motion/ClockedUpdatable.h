#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "engine/tween/Curve.h"

namespace VellPackage {

// An animation that is a function of the time since it was enabled.
class ClockedUpdatable : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<ClockedUpdatable>& type);

  // Starts the animation over.
  void DoOnEnable() override;
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  float StartTime() const { return startTime; }

  float timeScale = 1;
  bool isRealtime = false;

 protected:
  // `elapsed` is in seconds of the chosen clock, and negative before a delayed start.
  virtual void Animate(float elapsed) = 0;

  float startTime = 0;
};

// One that is shaped by a curve, which also decides whether it repeats.
class CurveUpdatable : public ClockedUpdatable {
 public:
  static void Describe(TypeBuilder<CurveUpdatable>& type);

  void PresetCurve(int type);
  void PresetCurve0() { PresetCurve(0); }
  void PresetCurve1() { PresetCurve(1); }
  void PresetCurve2() { PresetCurve(2); }
  void PresetCurve3() { PresetCurve(3); }

  Curve animCurve;

 protected:
  float Factor(float elapsed) const { return animCurve.Evaluate(timeScale * elapsed); }
};

}  // namespace VellPackage
