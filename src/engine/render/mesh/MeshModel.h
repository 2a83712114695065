#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/MeshDetail.h"

namespace engine {

struct MeshPart;

// The triangles that a tree of parts comes to.
struct MeshModel {
  static MeshModel Build(const MeshPart& root, MeshDetail detail);

  // The surface with each part in the colour that it has among `fineColors`, one for each vertex of the fine model.
  Geometry Recolored(const MeshModel& fine, std::span<const Color> fineColors) const;

  Geometry surface;
  // The first vertex of each part, empty ones included, and last the number of vertices.
  std::vector<size_t> partStarts;
  // Soft patches on the ground, whose alpha is opacity.
  Geometry shadows;
  std::vector<std::string> boneNames;
  // Of the surface alone, and of the shadows.
  Bounds bounds;
  Bounds shadowBounds;
  // Of the vertices without a bone, and then of those of each bone name.
  std::vector<std::optional<Bounds>> boneBounds;
};

}  // namespace engine
