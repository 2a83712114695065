/*
 * Supplies the vector, angle, rotation and rounding helpers on top of glm. Degenerate input is
 * mostly given a defined result here, so that callers need not test for it: tiny vectors normalise
 * to zero, integer conversions saturate, and a missing direction yields a usable rotation.
 * Rotations pass through matrices when they are built from axes or read back as angles.
 */
#include "engine/base/numbers/Math.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Integer>
Integer Saturate(double whole) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(whole)) return 0;
  // The limits are compared as doubles before the cast, which is undefined out of range. The
  // int64_t maximum rounds up to 2^63 as a double, so `>=` is needed to catch that value too.
  if (whole >= static_cast<double>(Limits::max())) return Limits::max();
  if (whole <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(whole);
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  // Dividing by a length near zero would blow up rounding errors or give NaN.
  return length > kTinyLength ? vector / length : Vector(0);
}

}  // namespace

// Rectangles that do not overlap give a `max` below `min` on some axis, which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

// A default box already holds the origin; to bound points alone, start with both corners at the
// first point.
void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

int TruncateToInt(double value) { return Saturate<int>(value); }
int64_t TruncateToLong(double value) { return Saturate<int64_t>(value); }
int FloorToInt(double value) { return Saturate<int>(std::floor(value)); }
int CeilToInt(double value) { return Saturate<int>(std::ceil(value)); }
int RoundToInt(double value) { return Saturate<int>(std::nearbyint(value)); }
float RoundHalfToEven(float value) { return std::nearbyint(value); }

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // For -30 and 360 the floor is -1, giving 330. A tiny negative value can round up to `length`
  // itself, and a zero `length` gives NaN; both end as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, so the result is -20.
  return turn > 180 ? turn - 360 : turn;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The zero test matters when `maxDistance` is negative, which otherwise moves away from `to`: it
  // keeps the division from being by zero.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegreesToRadians, Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 half = degrees * (kDegreesToRadians / 2);
  // The rightmost factor turns first, so z, x, y reads from right to left. glm's constructor takes
  // w first.
  return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
         Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kStraightUpOrDown = 0.999999f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinPitch = Clamp(-m[2].y, -1.f, 1.f);
  // Aiming straight up or down, yaw and roll turn about the same line and cannot be told apart, so
  // yaw takes the whole turn and roll is 0.
  const Vec3 radians = std::abs(sinPitch) < kStraightUpOrDown
                           ? Vec3(std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                           : Vec3(std::copysign(kPi / 2, sinPitch), std::atan2(-m[0].z, m[0].x), 0);
  const Vec3 degrees = radians * kRadiansToDegrees;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return Quat(1, 0, 0, 0);
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` was zero or parallel to `forward`. For a steep `forward` the substitute lies along z,
  // chosen so that aiming straight up or down keeps x pointing right.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Vec3(0, 0, -z.y) : Vec3(0, 1, 0), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }
Quat Inverse(Quat rotation) { return glm::inverse(rotation); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Columns hold the scaled axes and then the position, so a point is scaled, rotated and moved,
  // in that order.
  return Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1));
}

}  // namespace engine
