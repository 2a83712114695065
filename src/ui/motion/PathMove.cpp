/*
 * Moves nodes along looping paths with tweens that are created paused and started separately.
 * PathMove follows given waypoints and rebuilds its tween when its speed changes or after being
 * disabled. HoverMove makes one random loop at creation and only pauses it, so it keeps the same
 * path.
 */
#include "ui/motion/PathMove.h"

#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

Tween PausedLaps(Handle<Node> node, const std::vector<Vec3>& points, float seconds, bool realTime) {
  return Tween::LocalPath(node, points, seconds).SetEase(Ease::Linear).SetLooping().SetRealTime(realTime).Pause();
}

}  // namespace

void PathMove::Describe(TypeBuilder<PathMove>& type) {
  using T = PathMove;
  type.Base<Component>();
  type.Fields<&T::waypoint, &T::duration, &T::isRealtime, &T::speedMultiplier, &T::startWithEnable,
              &T::isWaypointEditMode>();
  type.Methods<&T::PlayTween, &T::PauseTween, &T::ChangeSpeedMultiplier, &T::ChangeDuration>();
}

void PathMove::PlayTween() {
  // An empty path throws here.
  GetNode()->SetLocalPosition(waypoint.at(0));
  if (!_seq.IsAlive()) MakeTween();
  _seq.Play();
}

void PathMove::ChangeSpeedMultiplier(float multiplier) {
  speedMultiplier = multiplier;
  Remake();
}

void PathMove::ChangeDuration(float time) {
  duration = time;
  Remake();
}

void PathMove::OnEnabled() {
  if (startWithEnable) PlayTween();
}

void PathMove::Init() {
  // Must run only once, as a second pass would add the node's position again.
  for (Vec3& point : waypoint) point += GetNode()->LocalPosition();
}

// A duration of 4 with a multiplier of 2 gives laps of 2 seconds.
void PathMove::MakeTween() { _seq = PausedLaps(GetNode(), waypoint, duration / speedMultiplier, isRealtime); }

void PathMove::Remake() {
  // Read before the kill, which ends the playing state. A path that was not playing is rebuilt but
  // stays paused.
  const bool wasPlaying = _seq.IsPlaying();
  _seq.Kill();
  wasPlaying ? PlayTween() : MakeTween();
}

void HoverMove::Describe(TypeBuilder<HoverMove>& type) {
  using T = HoverMove;
  type.Base<Component>();
  type.Fields<&T::hoverRange, &T::duration, &T::pointNum, &T::isRealtime, &T::startWithEnable, &T::isEditMode>();
  type.Methods<&T::PlayTween, &T::PauseTween>();
}

void HoverMove::OnEnabled() {
  if (startWithEnable) PlayTween();
}

// The loop leaves its base in the direction from which it comes back.
void HoverMove::Init() {
  const Vec3 base = GetNode()->LocalPosition();
  // With 5 points, 0 and 4 are the base, 1 and 3 lie opposite each other around it, and 2 is
  // random. Fewer than 2 points make at(1) throw.
  waypoint.assign(std::max(pointNum, 0), base);
  const Vec3 heading = RandomOffset() / 2.f;
  waypoint.at(1) = base + heading;
  waypoint.at(pointNum - 2) = base - heading;
  for (int i = 2; i < pointNum - 2; ++i) waypoint[i] = base + RandomOffset();
  tween = PausedLaps(GetNode(), waypoint, duration, isRealtime);
}

Vec3 HoverMove::RandomOffset() const {
  Vec3 offset;
  for (int axis = 0; axis < 3; ++axis) offset[axis] = Random::Range(-hoverRange[axis], hoverRange[axis]);
  return offset;
}

}  // namespace VellPackage
