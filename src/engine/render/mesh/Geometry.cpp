/*
 * Builds indexed triangles whose winding agrees with their normals. Quads and faces come down to
 * AddTriangle, which skips those without area and turns the rest, while Append and Faceted copy
 * index triples and rely on that work having been done.
 */
#include "engine/render/mesh/Geometry.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

// Its length is twice the triangle's area.
Vec3 AreaNormal(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::cross(b - a, c - a); }

}  // namespace

uint32_t Geometry::AddVertex(const Vec3& position, const Vec3& normal, const Color& color) {
  vertices.push_back({position, normal, color});
  return vertices.size() - 1;
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  constexpr float kNoArea = 1e-8f;
  const Vec3 front = AreaNormal(vertices[a].position, vertices[b].position, vertices[c].position);
  if (glm::length(front) < kNoArea) return;
  // A negative dot means that the winding faces away from the summed normals, so two corners trade
  // places; at 0 the given order stays.
  if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Geometry::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Geometry::AddFace(std::span<const Vec3> corners, const Vec3& outward) {
  Vec3 normal(0);
  for (size_t i = 2; i < corners.size(); ++i) normal += AreaNormal(corners[0], corners[i - 1], corners[i]);
  // Fewer than three corners leave the sum at zero, which cannot be normalized.
  if (normal == Vec3(0)) return;
  normal = glm::normalize(glm::dot(normal, outward) < 0 ? -normal : normal);
  const uint32_t first = vertices.size();
  for (const Vec3& corner : corners) AddVertex(corner, normal);
  for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Geometry::Append(const Geometry& other, const Mat4& transform) {
  const glm::mat3 linear(transform);
  // Keeps normals perpendicular under uneven scale: with x doubled, a normal along (1, 1, 0) turns
  // to (0.5, 1, 0), still square to the stretched slope (2, -1, 0). The transform must be
  // invertible.
  const glm::mat3 normalTransform = glm::inverseTranspose(linear);
  const uint32_t first = vertices.size();
  for (MeshVertex vertex : other.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normalTransform * vertex.normal);
    vertices.push_back(vertex);
  }
  // A mirror reverses the winding, so the last two corners are swapped back below.
  const bool mirrors = glm::determinant(linear) < 0;
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    const uint32_t* corner = &other.indices[i];
    indices.insert(indices.end(),
                   {first + corner[0], first + corner[mirrors ? 2 : 1], first + corner[mirrors ? 1 : 2]});
  }
}

Geometry Geometry::Faceted() const {
  Geometry faceted;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const std::span<const uint32_t> triangle(&indices[i], 3);
    const Vec3 normal = glm::normalize(
        AreaNormal(vertices[triangle[0]].position, vertices[triangle[1]].position, vertices[triangle[2]].position));
    for (uint32_t corner : triangle) {
      faceted.indices.push_back(faceted.vertices.size());
      faceted.vertices.emplace_back(vertices[corner]).normal = normal;
    }
  }
  return faceted;
}

Bounds Geometry::Extent() const {
  // Starting from a vertex rather than from zero keeps the origin out of the box of a shape that
  // lies away from it.
  Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
  Vec3 high = low;
  for (const MeshVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {low, high};
}

}  // namespace engine
