/*
 * Builds the tweens that move, turn, scale and size a node. Most go through Channel or Axis, which
 * read the current value as the start and hand a setter to Tween::Value; LocalPath walks a
 * measured Spline instead. The node owns its tween, which is no longer applied once the node is
 * gone, so the setters can dereference the handle.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// The start value is read here, when the tween is made, not when its delay ends.
template <class T>
Tween Channel(Handle<Node> node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
  return Tween::Value(node, ((*node).*get)(), to, seconds, [node, set](T value) { ((*node).*set)(value); });
}

// Leaves the other axes free to move meanwhile.
Tween Axis(Handle<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis, float to, float seconds) {
  return Tween::Value(node, ((*node).*get)()[axis], to, seconds, [=](float value) {
    // Read anew at each step, so that tweens of x and y can run side by side without undoing each
    // other.
    Vec3 position = ((*node).*get)();
    position[axis] = value;
    ((*node).*set)(position);
  });
}

// A Catmull-Rom spline, measured so that it can be walked by distance. One that ends where it starts closes smoothly.
class Spline {
 public:
  explicit Spline(std::vector<Vec3> points) : points_(std::move(points)) {
    distances_.push_back(0);
    for (int sample = 1; sample <= SegmentCount() * kSamplesPerSegment; ++sample) {
      distances_.push_back(distances_.back() + glm::distance(AtSample(sample - 1), AtSample(sample)));
    }
  }

  Vec3 At(float fraction) const {
    const float distance = Clamp01(fraction) * distances_.back();
    // The table starts at 0, so `next` has a predecessor. With distances 0, 2 and 6 and a distance
    // of 3, `next` is the third entry and the sample is 1.25. A single point has no length and
    // takes the return below.
    const auto next = std::ranges::upper_bound(distances_, distance);
    if (next == distances_.end()) return points_.back();
    return AtSample(next - distances_.begin() - 1 + InverseLerp(next[-1], *next, distance));
  }

 private:
  static constexpr int kSamplesPerSegment = 10;

  int SegmentCount() const { return static_cast<int>(points_.size()) - 1; }

  Vec3 Point(int index) const {
    const int last = SegmentCount();
    // For the points A, B, C, A the index -1 gives C and 4 gives B, passing over the repeated A.
    // An open spline repeats its end points instead.
    const bool closed = points_.front() == points_.back();
    return points_[closed ? (index + last) % last : Clamp(index, 0, last)];
  }

  Vec3 AtSample(float sample) const {
    const float position = sample / kSamplesPerSegment;
    // The last sample belongs to the end of the last segment, with t = 1, as no segment follows
    // it.
    const int segment = std::min(FloorToInt(position), SegmentCount() - 1);
    const float t = position - segment;
    const Vec3 a = Point(segment - 1), b = Point(segment), c = Point(segment + 1), d = Point(segment + 2);
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
  }

  std::vector<Vec3> points_;
  std::vector<float> distances_;  // From the start to each sample.
};

}  // namespace

Tween Tween::LocalMove(Handle<Node> node, Vec3 to, float seconds) {
  return Channel(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveY(Handle<Node> node, float to, float seconds) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween Tween::WorldMove(Handle<Node> node, Vec3 to, float seconds) {
  return Channel(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Tween::AnchoredMove(Handle<Node> node, Vec3 to, float seconds) {
  return Channel(node, &Node::AnchoredPosition3D, &Node::SetAnchoredPosition3D, to, seconds);
}

Tween Tween::AnchoredMoveX(Handle<Node> node, float to, float seconds) {
  return Axis(node, &Node::AnchoredPosition3D, &Node::SetAnchoredPosition3D, 0, to, seconds);
}

Tween Tween::AnchoredMoveY(Handle<Node> node, float to, float seconds) {
  return Axis(node, &Node::AnchoredPosition3D, &Node::SetAnchoredPosition3D, 1, to, seconds);
}

Tween Tween::LocalRotate(Handle<Node> node, Vec3 toDegrees, float seconds) {
  const Vec3 from = node->LocalEuler();
  // Starting at the target less the turn makes the values end on exactly `toDegrees`: from 350 to
  // 10 the turn is 20, and the tween runs from -10 to 10.
  const Vec3 turn(DeltaAngle(from.x, toDegrees.x), DeltaAngle(from.y, toDegrees.y), DeltaAngle(from.z, toDegrees.z));
  return Value(node, toDegrees - turn, toDegrees, seconds, [node](Vec3 degrees) { node->SetLocalEuler(degrees); });
}

Tween Tween::Scale(Handle<Node> node, Vec3 to, float seconds) {
  return Channel(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Tween::SizeDelta(Handle<Node> node, Vec2 to, float seconds) {
  return Channel(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Tween::LocalPath(Handle<Node> node, const std::vector<Vec3>& points, float seconds) {
  // A default Tween has no state, so calls on it do nothing.
  if (points.empty()) return Tween();
  // The path begins at its first point, wherever the node is. The spline is measured once, here,
  // and kept in the callback.
  return Progress(node, seconds, [node, spline = Spline(points)](float t) { node->SetLocalPosition(spline.At(t)); });
}

}  // namespace engine
