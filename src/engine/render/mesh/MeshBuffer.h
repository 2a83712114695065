#pragma once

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

}  // namespace engine
