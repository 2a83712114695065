#pragma once

#include <functional>

#include "engine/base/numbers/Math.h"

namespace drive {

// Bats and pitches in the stadium as a person would: by real input, watching the markers. It throws when the game does
// not get where it should.
class Ballplayer {
 public:
  explicit Ballplayer(float frameSeconds) : frameSeconds_(frameSeconds) {}

  void RunUntil(const std::function<bool()>& done, const char* what) const;
  void RunUntilState(const char* state) const;

  // Presses, which calls for the pitch, and waits for the ball to leave the hand.
  void CallForPitch();
  // Keeps the bat `miss` canvas units off the pitch's end point, until a swing would come `early` seconds too soon.
  void FollowPitch(engine::Vec2 miss, float early);
  // The same by what the screen shows: lets go `early` seconds before the white ring has shrunk to the red one.
  void FollowRings(engine::Vec2 miss, float early);
  void LetGo();

  // With the kind of pitch chosen: drags the aim by `aim` pixels, and stops the gauge at that share of the bar.
  void Aim(engine::Vec2 aim);
  void StopGauge(float at);

 private:
  void Press();
  void Step() const;

  float frameSeconds_;
  engine::Vec2 finger_{0};
};

}  // namespace drive
