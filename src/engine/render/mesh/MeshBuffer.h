#pragma once

#include <span>

#include "engine/render/gpu/VertexBuffer.h"
#include "engine/render/mesh/Geometry.h"

namespace engine {

// A geometry on the GPU.
class MeshBuffer : public VertexBuffer {
 public:
  explicit MeshBuffer(const Geometry& geometry = {})
      : VertexBuffer(sizeof(MeshVertex), {{Attribute::Floats, 3, offsetof(MeshVertex, position)},
                                          {Attribute::Floats, 3, offsetof(MeshVertex, normal)},
                                          {Attribute::Floats, 4, offsetof(MeshVertex, color)},
                                          {Attribute::Floats, 1, offsetof(MeshVertex, bone)}}) {
    Replace(geometry);
  }

  void Replace(const Geometry& geometry) {
    Upload(geometry.vertices.data(), geometry.vertices.size(), geometry.indices);
  }
};

// The triangles of a mesh buffer, which must outlive it, in colours of their own: one for each vertex.
class RecoloredMeshBuffer : public VertexBuffer {
 public:
  RecoloredMeshBuffer(const MeshBuffer& shared, std::span<const Color> colors)
      : VertexBuffer(shared, kColorLocation, {Attribute::Floats, 4, 0}, std::as_bytes(colors)) {}

 private:
  static constexpr int kColorLocation = 2;
};

}  // namespace engine
