/*
 * Builds triangle geometry for simple solids and flat shapes from a few measurements. Most round
 * forms become a profile of (radius, y) points that Lathe turns about the y axis, and the
 * direction of the profile decides which side faces out. Free outlines are made anticlockwise
 * first and then filled by cutting off one triangle at a time. BoxBuilder and Cap lay out their
 * own vertices, and their triangles count on the exact order in which those were added. Nothing is
 * kept between calls.
 */
#include "engine/render/mesh/Shapes.h"

#include <algorithm>
#include <array>
#include <glm/trigonometric.hpp>
#include <numeric>

namespace engine::Shapes {
namespace {

constexpr Vec3 kUp(0, 1, 0);
constexpr std::array<float, 2> kSigns = {-1, 1};
constexpr std::array<Vec2, 4> kSquare = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

void AppendArc(std::vector<Vec2>& points, const Vec2& center, float radius, const Vec2& degrees, int steps) {
  for (int i = 0; i <= steps; ++i) {
    points.push_back(center + radius * OnCircle(glm::mix(degrees.x, degrees.y, static_cast<float>(i) / steps)));
  }
}

// Every corner of a box has three vertices, one on each face that meets there. The bevels between the faces share
// them, which makes the light run round the edge.
class BoxBuilder {
 public:
  BoxBuilder(const Vec3& size, float bevel, const Vec2& taper) : half_(size / 2.f), bevel_(bevel), taper_(taper) {}

  Geometry Build() {
    for (int index = 0; index < kCorners; ++index) {
      // The bits of the index pick the signs of x, y and z, the order that Vertex counts on:
      // corner (1, -1, 1) is index 5 and owns vertices 15 to 17.
      const Vec3 corner(kSigns[index & 1], kSigns[index >> 1 & 1], kSigns[index >> 2]);
      for (int axis = 0; axis < 3; ++axis) box_.AddVertex(Position(corner, axis), Normal(corner, axis));
      box_.AddTriangle(Vertex(corner, 0), Vertex(corner, 1), Vertex(corner, 2));
    }
    for (int axis = 0; axis < 3; ++axis) {
      for (float side : kSigns) AddFace(axis, side);
      for (const Vec2& across : kSquare) AddEdge(axis, across);
    }
    return box_;
  }

 private:
  static constexpr int kCorners = 8;

  static Vec3 Corner(int axis, float along, const Vec2& across) {
    Vec3 corner(along);
    corner[(axis + 1) % 3] = across.x;
    corner[(axis + 2) % 3] = across.y;
    return corner;
  }

  static uint32_t Vertex(const Vec3& corner, int axis) {
    return ((corner.x > 0) + 2 * (corner.y > 0) + 4 * (corner.z > 0)) * 3 + axis % 3;
  }

  // Only the face's own axis keeps the full half size; the other two draw back by the bevel, at
  // most to the middle. For an untapered box of size 2 with a bevel of 0.25, corner (1, 1, 1) lies
  // at (1, 0.75, 0.75) on the x face.
  Vec3 Position(const Vec3& corner, int axis) const {
    const Vec3 half = corner.y > 0 ? half_ * Vec3(taper_.x, 1, taper_.y) : half_;
    Vec3 position = glm::max(half - bevel_, 0.f);
    position[axis] = half[axis];
    return position * corner;
  }

  Vec3 Normal(const Vec3& corner, int axis) const {
    Vec3 normal(0);
    normal[axis] = corner[axis];
    // A tapered side leans, so its normal tips up: with halves of 1 and a taper of 0.5 it is (1,
    // 0.25) before normalizing. A box without height would divide by zero here.
    if (axis != 1 && half_.y > 0) normal.y = half_[axis] * (1 - taper_[axis / 2]) / (2 * half_.y);
    return glm::normalize(normal);
  }

  void AddFace(int axis, float side) {
    const auto at = [&](int i) { return Vertex(Corner(axis, side, kSquare[i]), axis); };
    box_.AddQuad(at(0), at(1), at(2), at(3));
  }

  void AddEdge(int axis, const Vec2& across) {
    const Vec3 start = Corner(axis, -1, across);
    const Vec3 end = Corner(axis, 1, across);
    box_.AddQuad(Vertex(start, axis + 1), Vertex(end, axis + 1), Vertex(end, axis + 2), Vertex(start, axis + 2));
  }

  Vec3 half_;
  float bevel_;
  Vec2 taper_;
  Geometry box_;
};

// Returns the first vertex of a ring of sides + 1.
uint32_t AddLatheRing(Geometry& lathe, const Vec2& point, const Vec2& normal, const Sweep& sweep) {
  const uint32_t first = lathe.vertices.size();
  // The last vertex closes a full turn on the place of the first, so quads can join neighbours
  // without wrapping.
  for (int i = 0; i <= sweep.sides; ++i) {
    const Vec2 turn = OnCircle(glm::mix(sweep.arc.x, sweep.arc.y, static_cast<float>(i) / sweep.sides));
    lathe.AddVertex({point.x * turn.y, point.y, point.x * turn.x}, {normal.x * turn.y, normal.y, normal.x * turn.x});
  }
  return first;
}

std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points) {
  constexpr float kSamePoint = 1e-5f;
  std::vector<Vec2> kept;
  for (const Vec2& point : points) {
    // A repeated point would give EdgeNormal a zero vector to normalize. Only neighbours are
    // compared, so a closed profile such as the torus's may end where it began.
    if (kept.empty() || glm::distance(kept.back(), point) > kSamePoint) kept.push_back(point);
  }
  return kept;
}

// Points to the right of the way from one point to the other.
Vec2 EdgeNormal(const Vec2& from, const Vec2& to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
  std::vector<Vec2> points = WithoutRepeats(outline);
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);
  return points;
}

// Whether the corner at b can be cut off an anticlockwise outline.
bool IsEar(std::span<const Vec2> outline, const Vec2& a, const Vec2& b, const Vec2& c) {
  // A straight corner counts too, so that points along an edge can be cut away. Points equal to
  // one of the three corners are skipped, or the triangle would rule itself out.
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](const Vec2& point) {
           return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                  Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
         });
}

// Fills an anticlockwise outline whose points are the last vertices of `geometry`.
void FillOutline(Geometry& geometry, std::span<const Vec2> outline) {
  const uint32_t first = geometry.vertices.size() - outline.size();
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Each cut gives the neighbours new corners, so the search starts again from 0; n points make up
  // to n - 2 triangles. When no ear is found, i reaches the end and the loop stops.
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const uint32_t a = left[(i + left.size() - 1) % left.size()];
    const uint32_t c = left[(i + 1) % left.size()];
    if (!IsEar(outline, outline[a], outline[left[i]], outline[c])) {
      ++i;
      continue;
    }
    geometry.AddTriangle(first + a, first + left[i], first + c);
    left.erase(left.begin() + i);
    i = 0;
  }
}

// All the way round, with no two points farther apart than a side.
std::vector<Vec2> WholeHem(std::span<const Vec2> hem, float degreesPerSide) {
  std::vector<Vec2> corners(hem.begin(), hem.end());
  // A hem that starts at yaw 0 or more is one half and is mirrored in front: yaws 0, 90, 180
  // become -180, -90, 0, 0, 90, 180. The doubled 0 spans no degrees, takes zero steps and adds
  // nothing. The hem must not be empty.
  if (hem.front().x >= 0) {
    for (const Vec2& point : hem) corners.insert(corners.begin(), {-point.x, point.y});
  }
  std::vector<Vec2> points = {corners.front()};
  for (size_t i = 1; i < corners.size(); ++i) {
    const int steps = CeilToInt((corners[i].x - corners[i - 1].x) / degreesPerSide);
    for (int step = 1; step <= steps; ++step) points.push_back(Lerp(corners[i - 1], corners[i], 1.f * step / steps));
  }
  return points;
}

Vec3 OnSphere(float yaw, float latitude) {
  const Vec2 round = OnCircle(yaw);
  const Vec2 up = OnCircle(latitude);
  return {up.x * round.y, up.y, up.x * round.x};
}

}  // namespace

Geometry Box(const Vec3& size, float bevel, const Vec2& taper) { return BoxBuilder(size, bevel, taper).Build(); }

// Each edge of the profile becomes a strip of quads between two rings. At a bend below about 63
// degrees the next strip reuses the upper ring, lit by the mean of both normals; at a sharper one
// it starts from a new ring in the same place, so the crease stays hard. Fewer than two distinct
// points give an empty geometry.
Geometry Lathe(std::span<const Vec2> profile, const Sweep& sweep) {
  constexpr float kCosineOfSharpBend = 0.45f;
  const std::vector<Vec2> points = WithoutRepeats(profile);
  Geometry lathe;
  uint32_t lower = 0;
  bool continuesSmoothly = false;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 normal = EdgeNormal(points[i - 1], points[i]);
    const Vec2 next = i + 1 < points.size() ? EdgeNormal(points[i], points[i + 1]) : normal;
    if (!continuesSmoothly) lower = AddLatheRing(lathe, points[i - 1], normal, sweep);
    continuesSmoothly = glm::dot(normal, next) > kCosineOfSharpBend;
    const uint32_t upper =
        AddLatheRing(lathe, points[i], continuesSmoothly ? glm::normalize(normal + next) : normal, sweep);
    for (int side = 0; side < sweep.sides; ++side) {
      lathe.AddQuad(lower + side, lower + side + 1, upper + side + 1, upper + side);
    }
    lower = upper;
  }
  return lathe;
}

// A radius of 1, a height of 2 and a bevel of 0.1 give (0, -1), (0.9, -1), (1, -0.9), (1, 0.9),
// (0.9, 1), (0, 1). Without a bevel some of the points coincide, and Lathe drops the repeats.
Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, const Sweep& sweep) {
  const float half = height / 2;
  const Vec2 profile[] = {{0, -half},
                          {std::max(0.f, bottomRadius - bevel), -half},
                          {bottomRadius, bevel - half},
                          {topRadius, half - bevel},
                          {std::max(0.f, topRadius - bevel), half},
                          {0, half}};
  return Lathe(profile, sweep);
}

Geometry Sphere(const Vec2& latitudes, const Sweep& sweep) {
  const int bands = std::max(2, static_cast<int>(std::ceil(sweep.sides * (latitudes.y - latitudes.x) / 360)));
  std::vector<Vec2> profile = {{0, OnCircle(latitudes.x).y}};
  AppendArc(profile, {0, 0}, 1, latitudes, bands);
  profile.emplace_back(0, OnCircle(latitudes.y).y);
  Geometry sphere = Lathe(profile, sweep);
  // The profile alone leaves a dimple in the light at either pole.
  for (MeshVertex& vertex : sphere.vertices) {
    constexpr float kPole = 0.9999f;
    if (std::abs(vertex.position.y) > kPole) vertex.normal = glm::normalize(vertex.position);
  }
  return sphere;
}

// Each point of the hem starts a meridian. Its rings are the sphere's, pushed up to the hem where they lie below it.
Geometry Cap(std::span<const Vec2> hem, int sides) {
  constexpr float kInnerEdge = 0.86f;
  const int bands = std::max(2, sides / 2);
  const uint32_t perMeridian = bands + 2;
  Geometry cap;
  for (const Vec2& edge : WholeHem(hem, 360.f / sides)) {
    const Vec3 outward = OnSphere(edge.x, edge.y);
    const uint32_t first = cap.AddVertex(outward * kInnerEdge, OnSphere(edge.x, edge.y - 90));
    for (int ring = 0; ring <= bands; ++ring) {
      // Every meridian needs the same number of vertices for the quads to pair up, so rings below
      // the hem are raised rather than left out. With 12 sides and a hem at 10 degrees the
      // latitudes are 10, 10, 10, 10, 30, 60, 90.
      const Vec3 point = OnSphere(edge.x, std::max(edge.y, 180.f * ring / bands - 90));
      cap.AddVertex(point, point);
    }
    if (first == 0) continue;
    for (uint32_t here = first; here + 1 < first + perMeridian; ++here) {
      cap.AddQuad(here - perMeridian, here, here + 1, here + 1 - perMeridian);
    }
  }
  return cap;
}

Geometry Capsule(float radius, float height, const Sweep& sweep) {
  const int bands = std::max(1, (sweep.sides + 2) / 4);
  const float shaft = std::max(0.f, height / 2 - radius);
  std::vector<Vec2> profile;
  AppendArc(profile, {0, -shaft}, radius, {-90, 0}, bands);
  AppendArc(profile, {0, shaft}, radius, {0, 90}, bands);
  return Lathe(profile, sweep);
}

Geometry Torus(float radius, float tubeRadius, const Sweep& sweep) {
  constexpr int kTubeSides = 6;
  std::vector<Vec2> profile;
  // The arc runs from the inner side through the bottom, so the normals point out of the tube. Six
  // sides bend by 60 degrees each, just gentle enough for Lathe to light smoothly; a sweep of
  // fewer sides gives a creased tube.
  AppendArc(profile, {radius, 0}, tubeRadius, {-180, 180}, std::min(kTubeSides, sweep.sides));
  return Lathe(profile, sweep);
}

Geometry Prism(std::span<const Vec2> outline, float depth) {
  const std::vector<Vec2> points = Anticlockwise(outline);
  const float half = depth / 2;
  Geometry prism;
  for (float side : kSigns) {
    for (const Vec2& point : points) prism.AddVertex({point, side * half}, {0, 0, side});
    // Takes the vertices just added, so each end must be filled before the next one's points go
    // in.
    FillOutline(prism, points);
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2& from = points[i];
    const Vec2& to = points[(i + 1) % points.size()];
    const Vec3 wall[] = {{from, -half}, {to, -half}, {to, half}, {from, half}};
    prism.AddFace(wall, {EdgeNormal(from, to), 0});
  }
  return prism;
}

Geometry Polygon(std::span<const Vec2> outline) {
  const std::vector<Vec2> points = Anticlockwise(outline);
  Geometry polygon;
  for (const Vec2& point : points) polygon.AddVertex({point.x, 0, point.y}, kUp);
  FillOutline(polygon, points);
  return polygon;
}

Geometry Ring(float innerRadius, float outerRadius, const Sweep& sweep) {
  // Running inwards makes the normal point up; the other way round it would point down.
  const Vec2 profile[] = {{outerRadius, 0}, {innerRadius, 0}};
  return Lathe(profile, sweep);
}

std::vector<Vec2> RoundedRectangle(const Vec2& size, float radius) {
  constexpr int kStepsPerCorner = 4;
  radius = std::min({radius, size.x / 2, size.y / 2});
  std::vector<Vec2> outline;
  float degrees = 180;
  for (const Vec2& corner : kSquare) {
    AppendArc(outline, corner * (size / 2.f - radius), radius, {degrees, degrees + 90}, kStepsPerCorner);
    degrees += 90;
  }
  return outline;
}

Geometry SoftPatch(const Vec2& size, float radius, float blur) {
  // Both outlines have 20 points whatever their radius, so those with the same index belong
  // together. A 4 by 4 patch with radius 1 and blur 2 has an inner square of 2 with sharp corners
  // and an outer one of 6 with radius 2.
  const std::vector<Vec2> inner = RoundedRectangle(glm::max(size - blur, 0.f), std::max(0.f, radius - blur / 2));
  const std::vector<Vec2> outer = RoundedRectangle(size + blur, radius + blur / 2);
  Geometry patch;
  for (size_t i = 0; i < inner.size(); ++i) {
    patch.AddVertex({inner[i].x, 0, inner[i].y}, kUp);
    patch.AddVertex({outer[i].x, 0, outer[i].y}, kUp, {1, 1, 1, 0});
  }
  const uint32_t count = patch.vertices.size();
  for (uint32_t here = 0; here < count; here += 2) {
    const uint32_t next = (here + 2) % count;
    // The inner outline is convex, so a fan from its first vertex fills it. Even vertices are
    // inner and odd ones outer, hence the step of 2.
    patch.AddTriangle(0, here, next);
    patch.AddQuad(here, here + 1, next + 1, next);
  }
  return patch;
}

}  // namespace engine::Shapes
