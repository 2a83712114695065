/*
 * Reads one part of a mesh from data and turns it into triangles and a placement. Read fills the
 * fields and clamps the counts; Shape then tries Solid and falls back to Flat, and Placement uses
 * the extent of that shape to say where it goes. The children in `parts` are not followed here.
 */
#include "engine/render/mesh/MeshPart.h"

#include <algorithm>

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/mesh/Shapes.h"

namespace engine {
namespace {

// Used to count the shapes in the data. A new shape needs its key here as well as a field in
// Describe and a case where it is built.
constexpr const char* kShapeKeys[] = {"box",     "roof",  "ramp", "sphere", "cylinder", "cone",
                                      "capsule", "torus", "rod",  "lathe",  "prism",    "polygon",
                                      "plane",   "panel", "disc", "ring",   "shadow"};

Geometry Transformed(const Geometry& shape, const Vec3& angles, const Vec3& scale = Vec3(1)) {
  Geometry result;
  result.Append(shape, ComposeMatrix(Vec3(0), FromEuler(angles), scale));
  return result;
}

// A prism along x whose top edge lies at `ridge`, from -1 (the front) to 1 (the back).
Geometry Gable(const Vec3& size, float ridge) {
  const Vec3 half = size / 2.f;
  // Drawn in z and y, then turned so that the prism's length runs along x. With a depth of 2, the
  // ridge is at z = 0 for a roof and at z = 1, right above the back edge, for a ramp.
  const Vec2 outline[] = {{-half.z, -half.y}, {half.z, -half.y}, {ridge * half.z, half.y}};
  return Transformed(Shapes::Prism(outline, size.x), {0, -90, 0});
}

}  // namespace

void PartCopies::Describe(TypeBuilder<PartCopies>& type) {
  using T = PartCopies;
  type.Fields<&T::count, &T::step, &T::turn, &T::centered, &T::colors>();
}

void MeshPart::Describe(TypeBuilder<MeshPart>& type) {
  using T = MeshPart;
  type.Fields<&T::box, &T::roof, &T::ramp, &T::sphere, &T::cylinder, &T::cone, &T::capsule, &T::torus, &T::rod>();
  type.Fields<&T::lathe, &T::prism, &T::polygon, &T::plane, &T::panel, &T::disc, &T::ring, &T::shadow>();
  type.Fields<&T::bevel, &T::round, &T::depth, &T::taper, &T::sides, &T::arc, &T::slice, &T::hem, &T::facets>();
  type.Fields<&T::at, &T::on, &T::to, &T::turn, &T::scale, &T::copies, &T::mirror>();
  type.Fields<&T::color, &T::mark, &T::paint, &T::glow, &T::bone, &T::parts, &T::iconAngles>();
  type.Reader<&T::Read>();
}

Geometry MeshPart::Shape(int roundSides) const {
  Geometry shape = Solid(roundSides);
  // Solid ends with the outline in `prism`, so flat parts depend on an empty outline giving no
  // triangles.
  if (shape.IsEmpty()) shape = Flat(roundSides);
  return facets ? shape.Faceted() : shape;
}

Mat4 MeshPart::Placement(const Bounds& extent) const {
  if (to) {
    // The shape's y axis is laid along the line and its origin on the midpoint, to go with the
    // length that Solid gives a rod.
    const Quat upAlongTheWay = LookRotation(*to - at) * FromEuler({90, 0, 0});
    return ComposeMatrix((at + *to) / 2.f, upAlongTheWay * FromEuler(turn), scale);
  }
  if (!on) return ComposeMatrix(at, FromEuler(turn), scale);
  const Quat rotation = FromEuler(turn);
  // Puts the foot of the shape on the point: with a lowest y of -1 and a scale of 1.5, the part's
  // origin goes 1.5 up along its own y axis. `at` plays no role here.
  return ComposeMatrix(*on - rotation * Vec3(0, extent.min.y * scale.y, 0), rotation, scale);
}

void MeshPart::Read(const Data& data, DataReader& reader) {
  constexpr int kFewestSides = 3;
  constexpr int kMostOfAnything = 512;
  // A bare list stands for a part with nothing but children, and skips the checks below.
  if (data.IsList()) return reader.Read(parts, data);
  reader.ReadFields(TypeOf<MeshPart>(), this, data);
  const auto shapes = std::ranges::count_if(kShapeKeys, [&](const char* key) { return data.Find(key) != nullptr; });
  if (shapes > 1) data.Report("a part has one shape; put several under `parts`");
  if (shapes == 0 && !data.Find("parts")) data.Report("a part needs a shape or `parts`");
  if (rod && !to) data.Report("a rod needs `to`");
  if (mirror.find_first_not_of("xyz") != mirror.npos) data.Report("`mirror` is made of the letters x, y and z");
  // Geometry::Append inverts the transform for the normals, which a zero scale makes impossible.
  // Negative scales pass.
  if (scale.x * scale.y * scale.z == 0) data.Fail("a scale cannot be 0");
  sides = Clamp(sides, kFewestSides, kMostOfAnything);
  // A count of 0 leaves out the part and its children.
  copies.count = Clamp(copies.count, 0, kMostOfAnything);
}

Geometry MeshPart::Solid(int roundSides) const {
  const Shapes::Sweep sweep{roundSides, arc};
  if (box) return Shapes::Box(*box, bevel, taper);
  if (roof) return Gable(*roof, 0);
  if (ramp) return Gable(*ramp, 1);
  // With a hem, neither the slice nor the arc has a say.
  if (sphere)
    return Transformed(hem.empty() ? Shapes::Sphere(slice, sweep) : Shapes::Cap(hem, roundSides), Vec3(0), *sphere);
  if (cylinder) return Shapes::Cylinder(cylinder->x, cylinder->x * taper.x, cylinder->y, bevel, sweep);
  if (cone) return Shapes::Cylinder(cone->x, 0, cone->y, 0, sweep);
  if (capsule) return Shapes::Capsule(capsule->x, capsule->y, sweep);
  if (torus) return Shapes::Torus(torus->x, torus->y, sweep);
  if (rod && to) return Shapes::Cylinder(*rod, *rod * taper.x, glm::distance(at, *to), bevel, sweep);
  if (!lathe.empty()) return Shapes::Lathe(lathe, sweep);
  return Shapes::Prism(prism, depth);
}

Geometry MeshPart::Flat(int roundSides) const {
  const Shapes::Sweep sweep{roundSides, arc};
  if (plane) return Shapes::Polygon(Shapes::RoundedRectangle(*plane, round));
  if (panel) return Transformed(Shapes::Polygon(Shapes::RoundedRectangle(*panel, round)), {-90, 0, 0});
  if (disc) return Shapes::Ring(0, *disc, sweep);
  if (ring) return Shapes::Ring(ring->x, ring->y, sweep);
  // A group or a lone shadow also ends up here; the shadow's patch is made by the model builder
  // instead.
  return Shapes::Polygon(polygon);
}

}  // namespace engine
