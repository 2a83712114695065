#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/numbers/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Node;
struct Curve;
struct TweenState;

// A value that moves over time:
//
//   tween = Tween::LocalMove(piece, base, 0.3f).SetEase(Ease::InOutQuart).OnComplete(Bind(this, &Piece::Arrive));
//   seq = Tween::Sequence(this).Join(Tween::Scale(mark, Vec3(1), 1)).Join(Tween::Tint(image, Color::Clear(), 1));
//
// A tween plays from the moment it is made, from the value of that moment, also while its owner is inactive. It ends
// with its owner. This class only refers to it: dropping a copy changes nothing, and once the tween has ended every
// call does nothing.
class Tween {
 public:
  Tween() = default;

  // `apply` gets the eased progress every frame, and exactly 1 at the end, also when `seconds` is 0.
  static Tween Progress(Handle<const Object> owner, float seconds, std::function<void(float)> apply);
  // For a float, a vector or a colour.
  template <class T, class Setter>
  static Tween Value(Handle<const Object> owner, T from, T to, float seconds, Setter set) {
    return Progress(owner, seconds, [=](float t) { set(from * (1 - t) + to * t); });
  }
  static Tween Integer(Handle<const Object> owner, int64_t from, int64_t to, float seconds,
                       std::function<void(int64_t)> set);

  // These belong to the node or component that they change.
  static Tween LocalMove(Handle<Node> node, Vec3 to, float seconds);
  static Tween LocalMoveY(Handle<Node> node, float to, float seconds);
  static Tween WorldMove(Handle<Node> node, Vec3 to, float seconds);
  static Tween AnchoredMove(Handle<Node> node, Vec3 to, float seconds);
  static Tween AnchoredMoveX(Handle<Node> node, float to, float seconds);
  static Tween AnchoredMoveY(Handle<Node> node, float to, float seconds);
  // Each axis turns the shortest way.
  static Tween LocalRotate(Handle<Node> node, Vec3 toDegrees, float seconds);
  static Tween Scale(Handle<Node> node, Vec3 to, float seconds);
  static Tween SizeDelta(Handle<Node> node, Vec2 to, float seconds);
  // The local position, along a Catmull-Rom spline through the points, at an even speed.
  static Tween LocalPath(Handle<Node> node, const std::vector<Vec3>& points, float seconds);
  // For anything with GetColor and SetColor.
  template <class T>
  static Tween Tint(Handle<T> target, Color to, float seconds) {
    return Value(target, target->GetColor(), to, seconds, [target](Color color) { target->SetColor(color); });
  }

  // Plays its members side by side and lasts as long as the longest. An empty one completes on the next pass.
  static Tween Sequence(Handle<const Object> owner);
  // The member keeps its delay, ease and completion callback, but from now on follows the sequence's clock.
  Tween Join(Tween member) const;

  // Without one a tween is OutQuad. A sequence's ease bends its whole clock, and stands in for that default.
  Tween SetEase(Ease ease) const;
  // The curve's span of time is stretched over the tween.
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  // Ignores the game's time scale.
  Tween SetRealTime(bool realTime = true) const;
  Tween SetTimeScale(float scale) const;
  // Starts over for ever and never completes.
  Tween SetLooping() const;
  Tween OnComplete(Action callback) const;

  Tween Play() const;
  Tween Pause() const;
  // Ends it where it is, without its callback.
  void Kill() const;
  // Jumps to the end and runs its callback.
  void Complete() const;
  // Playing or paused.
  bool IsAlive() const;
  bool IsPlaying() const;

 private:
  static Tween Start(Handle<const Object> owner);
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
