#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon {

// Drives a bus to its stop and away, at a steady speed.
class AnimMoveBus : public Component {
 public:
  static void Describe(TypeBuilder<AnimMoveBus>& type);

  void EnterBus() { Drive({-32.3f, 0, 0}, Vec3(0), 1.7f); }
  void ExitBus() { Drive(Vec3(0), {109, 0, 0}, 3); }

  Handle<Node> myTF;

 private:
  void Drive(Vec3 from, Vec3 to, float seconds);
  void Update() override;

  Vec3 startPos{0}, endPos{0};
  float fullTime = 0;
  float currentTime = 0;  // Counts down.
};

// Has the animator on its node play "idleStart" two seconds after it appears, and "start" after five.
class AnimTrans : public Component {
 protected:
  void OnEnabled() override;

 private:
  void Update() override;
  void PlayOnce(float& since, float delay, const char* state);

  // Each is 0 once its state has been played.
  float startTime = 0, startTime2 = 0;
};

}  // namespace VellPackage::Tycoon
