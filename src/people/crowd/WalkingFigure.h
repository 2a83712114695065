#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

// What all walkers share: a figure that an agent moves, whose legs follow its pace.
class WalkingFigure : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<WalkingFigure>& type);

  // A jump, which counts as no step.
  void Place(Vec3 position);
  // Where the last move order sent it.
  Vec3 WalkTarget() const { return walkTarget; }

  Handle<NavAgent> agent;
  Handle<Animator> anim;
  // From `speed` to the animator's "Speed".
  float speedScale = 0;
  // With less than this left to go, a figure that stands still has arrived.
  float arriveMinDist = 0;

 protected:
  void DoOnDisable() override;

  void WalkTo(Vec3 position);
  // Once a frame, with the engine's smoothed frame time.
  void MeasureSpeed(float smoothDeltaTime);
  // Also true where a path that cannot be completed ends.
  bool HasArrived() const;

  Vec3 oldPos{0};

  // The animator finds its floats by name, so the name is the key.
  static constexpr std::string_view speedHash = "Speed";

 private:
  // Smoothed, and exactly 0 at rest: the frame's distance times the frame's time, a measure of pace rather than
  // units a second.
  float speed = 0;
  float moveStartTime = 0;
  Vec3 walkTarget{0};
};

}  // namespace VellPackage::Tycoon::Adoptor
