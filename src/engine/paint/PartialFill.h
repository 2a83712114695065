#pragma once

namespace engine {

// Which share of a rectangle is drawn: a bar growing from one edge, or a pie turning from twelve o'clock.
struct PartialFill {
  enum class Method { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  Method method = Method::None;
  float amount = 1;  // 0 to 1
};

}  // namespace engine
