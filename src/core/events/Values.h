#pragma once

#include "core/Prelude.h"

namespace VellPackage {

// Two bounds, both included. In data: [min, max].
struct Range {
  float min = 0;
  float max = 0;

  static void Describe(TypeBuilder<Range>& type);

  // `lerp` is clamped to 0..1.
  float Lerp(float lerp) const;
  float PickRand() const;
  // Rounded down, so it almost never gives `max`.
  int PickRandInt() const;
};

// A colour as saves hold it. In data it is written like any colour.
struct VellColor {
  float r = 0, g = 0, b = 0, a = 0;

  static void Describe(TypeBuilder<VellColor>& type);

  VellColor() = default;
  VellColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  VellColor(engine::Color color) : VellColor(color.r, color.g, color.b, color.a) {}

  engine::Color Color() const { return {r, g, b, a}; }
  void SetColor(engine::Color color) { *this = color; }
  void Read(const Data& data, DataReader& reader);
  bool operator==(const VellColor&) const = default;
};

// A position or three angles as saves hold them.
struct VellVector3 {
  float x = 0, y = 0, z = 0;

  static void Describe(TypeBuilder<VellVector3>& type);

  VellVector3() = default;
  VellVector3(float x, float y, float z) : x(x), y(y), z(z) {}
  VellVector3(Vec3 vector) : VellVector3(vector.x, vector.y, vector.z) {}

  Vec3 Vector() const { return {x, y, z}; }
  void SetVector(Vec3 vector) { *this = vector; }
  bool operator==(const VellVector3&) const = default;
};

}  // namespace VellPackage
