#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh/Geometry.h"

namespace engine {

struct MeshPart;

// The triangles that a tree of parts comes to.
struct MeshModel {
  static MeshModel Build(const MeshPart& root);

  Geometry surface;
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
