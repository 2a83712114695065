#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/mesh/Geometry.h"

namespace engine {

// Repeats a part: each copy is moved by `step` and turned about the parent's origin by `turn` from the one before.
struct PartCopies {
  static void Describe(TypeBuilder<PartCopies>& type);

  int count = 1;
  Vec3 step{0};
  Vec3 turn{0};
  // The middle of the row, not its first copy, lies at the part's place.
  bool centered = false;
  // The copies take these colours in turn.
  std::vector<Color> colors;
};

// One primitive of a mesh, or a group of them, as data describes it. docs/data.md explains every field.
struct MeshPart {
  static void Describe(TypeBuilder<MeshPart>& type);

  // The part's own primitive around the origin; empty for a group or a shadow.
  Geometry Shape(int roundSides) const;
  // From the part's own space to its parent's, for a primitive with the given extent.
  Mat4 Placement(const Bounds& extent) const;

  // The shape: at most one of these.
  std::optional<Vec3> box;
  std::optional<Vec3> roof;
  std::optional<Vec3> ramp;
  std::optional<Vec3> sphere;
  std::optional<Vec2> cylinder;
  std::optional<Vec2> cone;
  std::optional<Vec2> capsule;
  std::optional<Vec2> torus;
  std::optional<float> rod;
  std::vector<Vec2> lathe;
  std::vector<Vec2> prism;
  std::vector<Vec2> polygon;
  std::optional<Vec2> plane;
  std::optional<Vec2> panel;
  std::optional<float> disc;
  std::optional<Vec2> ring;
  std::optional<Vec2> shadow;

  // Details of the shape.
  float bevel = 0;
  float round = 0;
  float depth = 1;
  Vec2 taper{1};
  int sides = 12;
  Vec2 arc{0, 360};
  Vec2 slice{-90, 90};
  // Of a sphere: the (yaw, latitude) points of its lower edge.
  std::vector<Vec2> hem;
  bool facets = false;

  // The place.
  Vec3 at{0};
  std::optional<Vec3> on;
  std::optional<Vec3> to;
  Vec3 turn{0};
  Vec3 scale{1};
  PartCopies copies;
  std::string mirror;

  // The paint, which the parts of a group inherit.
  std::optional<Color> color;
  std::optional<float> mark;
  // Colours for good the marks of the parts within.
  OrderedMap<float, Color> paint;
  bool glow = false;
  std::string bone;

  std::vector<MeshPart> parts;
  // Of the outermost part: the Euler angles of the viewer that sees the mesh as an icon.
  Vec3 iconAngles{24, -28, 0};

 private:
  void Read(const Data& data, DataReader& reader);
  Geometry Solid(int roundSides) const;
  Geometry Flat(int roundSides) const;
};

}  // namespace engine
