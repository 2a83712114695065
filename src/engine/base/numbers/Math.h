#pragma once

#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is y up, +z forward, +x right. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

// Channels run from 0 to 1 and are not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromHex(uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  void Include(Vec3 point);
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// Unlike std::clamp this bears `low` above `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// Lerp and InverseLerp clamp to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Conversions saturate at the integer's range and give 0 for a NaN.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);  // Halves go to the even neighbour.
float RoundHalfToEven(float value);

// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

// Euler angles turn about z, then x, then y: (-v, h, 0) aims up by v and right by h.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);  // Each angle in [0, 360).
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z towards `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
