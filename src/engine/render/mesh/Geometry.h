#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/numbers/Math.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  // On a lit surface the alpha is the mark of the part, never an opacity.
  Color color{1, 1, 1, 1};
  // 0 for none, else one more than the index into the mesh's bone names. A float, as the shader reads it.
  float bone = 0;
};

// Indexed triangles. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct Geometry {
  uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Color& color = {1, 1, 1, 1});
  // Turns the triangle so that its front is where its vertices' normals point. One without area is left out.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A flat convex face with vertices of its own, whose front is the side that `outward` points to.
  void AddFace(std::span<const Vec3> corners, const Vec3& outward);

  // Adds a transformed copy; a mirroring transform keeps the fronts outside.
  void Append(const Geometry& other, const Mat4& transform);
  // The same surface with every triangle lit as one flat facet.
  Geometry Faceted() const;

  bool IsEmpty() const { return indices.empty(); }
  // Of size zero at the origin without vertices.
  Bounds Extent() const;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace engine
