#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/MeshDetail.h"

namespace engine {

struct MeshPart;

// What a mesh keeps of a model once its triangles are on the GPU.
struct MeshLayout {
  size_t VertexCount() const { return partStarts.back(); }
  // Each vertex in the colour that its part has among `fineColors`, one for each vertex of the fine model.
  std::vector<Color> Recolored(const MeshLayout& fine, std::span<const Color> fineColors) const;

  // The first vertex of each part, empty ones included, and last the number of vertices.
  std::vector<size_t> partStarts;
  std::vector<std::string> boneNames;
  bool hasSurface = false;
  bool hasShadows = false;
  // Of the surface alone, and of the shadows.
  Bounds bounds;
  Bounds shadowBounds;
  // Of the vertices without a bone, and then of those of each bone name.
  std::vector<std::optional<Bounds>> boneBounds;
};

// The triangles that a tree of parts comes to.
struct MeshModel {
  static MeshModel Build(const MeshPart& root, MeshDetail detail);

  Geometry surface;
  // Soft patches on the ground, whose alpha is opacity.
  Geometry shadows;
  MeshLayout layout;
};

}  // namespace engine
