#pragma once

#include <span>

#include "engine/render/mesh/Geometry.h"

// The primitives that meshes are made of: white, and centred on the origin unless their points say otherwise.
namespace engine::Shapes {

// How a profile is turned about the y axis. Degrees run from +z towards +x, as a yaw does.
struct Sweep {
  int sides = 12;
  Vec2 arc{0, 360};
};

// `taper` scales the top in x and z; `bevel` is the width of the rounded edges.
Geometry Box(const Vec3& size, float bevel, const Vec2& taper);
// Turns (radius, y) points, listed from the bottom up, about the y axis. Gentle bends are lit smoothly.
Geometry Lathe(std::span<const Vec2> profile, const Sweep& sweep);
Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, const Sweep& sweep);
// Of radius 1, between two latitudes (-90 is the bottom), closed by flat caps.
Geometry Sphere(const Vec2& latitudes, const Sweep& sweep);
// The part of a sphere of radius 1 above a hem of (yaw, latitude) points, in rising yaw from -180 to 180, or from 0 for
// a symmetrical one: hair, a helmet. Its edge is turned in.
Geometry Cap(std::span<const Vec2> hem, int sides);
// `height` includes the round ends.
Geometry Capsule(float radius, float height, const Sweep& sweep);
Geometry Torus(float radius, float tubeRadius, const Sweep& sweep);
// An (x, y) outline, convex or not, given a depth along z.
Geometry Prism(std::span<const Vec2> outline, float depth);
// An (x, z) outline, convex or not, facing up.
Geometry Polygon(std::span<const Vec2> outline);
// Faces up.
Geometry Ring(float innerRadius, float outerRadius, const Sweep& sweep);
// The outline of a rectangle with round corners.
std::vector<Vec2> RoundedRectangle(const Vec2& size, float radius);
// A rounded rectangle facing up whose alpha falls from 1 to 0 across a band of width `blur` around its edge.
Geometry SoftPatch(const Vec2& size, float radius, float blur);

}  // namespace engine::Shapes
