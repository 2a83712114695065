#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace VellPackage {

// Moves its node along a smooth path, lap after lap.
class PathMove : public Component {
 public:
  static void Describe(TypeBuilder<PathMove>& type);

  // From the first waypoint.
  void PlayTween();
  void PauseTween() { _seq.Pause(); }
  // Both start the lap over.
  void ChangeSpeedMultiplier(float multiplier);
  void ChangeDuration(float time);

  // In data, offsets from the node's place; local positions once it is created.
  std::vector<Vec3> waypoint;
  // Seconds a lap.
  float duration = 1;
  bool isRealtime = false;
  float speedMultiplier = 1;
  bool startWithEnable = true;
  bool isWaypointEditMode = false;

 protected:
  void OnCreated() override { Init(); }
  void OnEnabled() override;
  void OnDisabled() override { _seq.Kill(); }

 private:
  void Init();
  void MakeTween();
  void Remake();

  Tween _seq;
};

// Floats its node around its place, along a random loop.
class HoverMove : public Component {
 public:
  static void Describe(TypeBuilder<HoverMove>& type);

  void PlayTween() { tween.Play(); }
  void PauseTween() { tween.Pause(); }

  // How far it strays on each axis.
  Vec3 hoverRange{0};
  // Seconds a lap.
  float duration = 1;
  // At least 2.
  int pointNum = 5;
  bool isRealtime = false;
  bool startWithEnable = true;
  bool isEditMode = false;
  std::vector<Vec3> waypoint;

 protected:
  void OnCreated() override { Init(); }
  void OnEnabled() override;
  void OnDisabled() override { PauseTween(); }

 private:
  void Init();
  Vec3 RandomOffset() const;

  Tween tween;
};

}  // namespace VellPackage
