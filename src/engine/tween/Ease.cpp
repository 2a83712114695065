/*
 * Maps a progress of 0..1 to an eased one. Only the "in" form of each family is written out;
 * ApplyEase picks the family and form by arithmetic on the enumeration and derives the other two
 * forms by mirroring. The enumeration, the table of families and the forms therefore have to keep
 * the same order.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
// Starts at 2^-10 rather than 0; ApplyEase returns the exact ends itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kHalfTurn / kPeriod);
}

// Dips below 0 until t is about 0.63, with its lowest value, -0.1, near 0.42.
float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// Four parabolic hops, each twice as long as the one before; the last is cut at its top.
float Bounce(float t) {
  // The hops are 0.25, 0.5 and 1 wide, plus half of one that is 2 wide. At t = 0.5 the position
  // 1.375 loses 0.25 and 0.5, and 0.625 * (1 - 0.625) gives about 0.234.
  constexpr float kTotalWidth = 2.75f;
  float position = t * kTotalWidth;
  float halfWidth = 0.125f;
  while (halfWidth < 1 && position > 2 * halfWidth) {
    position -= 2 * halfWidth;
    halfWidth *= 2;
  }
  return position * (2 * halfWidth - position);
}

// The "in" form of each family, in the order of the enumeration.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

void Describe(EnumBuilder<Ease>& type) {
  using enum Ease;
  type.Values<Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
              OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce>();
}

float ApplyEase(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;

  // OutQuad has the value 5, so its index is 4: family 1, Quad, and form 1, kOut. At 0.5 it gives
  // 1 - 0.25 = 0.75.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto easeIn = kFamilies[index / kFormCount];
  switch (index % kFormCount) {
    case kIn: return easeIn(progress);
    case kOut: return 1 - easeIn(1 - progress);
    default: return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
  }
}

}  // namespace engine
