#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Volume.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// A partial path ends as near to its goal as one can get.
enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
  PathStatus status = PathStatus::Invalid;
  // From the start to the end.
  std::vector<Vec3> corners;
};

// Where a person can stand and walk: the tops of some boxes, less the room that others take up. One storey only.
class NavMesh {
 public:
  struct Layout {
    std::vector<Volume> floors, obstacles;
    // The grain of the mesh, and how far walkers keep from its edges.
    float cellSize = 0, clearance = 0;
  };

  explicit NavMesh(const Layout& layout);
  ~NavMesh();

  std::optional<Vec3> Nearest(Vec3 point, float reach) const;
  NavPath FindPath(Vec3 from, Vec3 to) const;
  // The point on the floor above or below; itself where there is no floor.
  Vec3 OnFloor(Vec3 point) const;

 private:
  struct Free {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };

  std::vector<Volume> floors_;
  // Both are null when nothing is walkable.
  std::unique_ptr<dtNavMesh, Free> mesh_;
  std::unique_ptr<dtNavMeshQuery, Free> query_;
};

}  // namespace engine
