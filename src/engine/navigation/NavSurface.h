#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

// The walkable ground of a scene, made from its box colliders. It notices within a moment when one of them appears,
// goes or moves, and builds its mesh anew. Triggers count for nothing.
class NavSurface : public Component {
 public:
  static void Describe(TypeBuilder<NavSurface>& type);

  // The one that was enabled last, or null.
  static NavSurface* Current();
  // The nearest walkable point of the current surface within `reach`.
  static std::optional<Vec3> Sample(Vec3 point, float reach);

  const NavMesh& Mesh();
  // Differs for every mesh that was ever built.
  int Version() const { return version_; }

  // The colliders at and below these nodes are walked on, and walked around.
  std::vector<Handle<Node>> floors, obstacles;
  float cellSize = 0.1f;
  float clearance = 0.2f;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Update() override;
  void Refresh();

  NavMesh::Layout layout_;
  std::unique_ptr<NavMesh> mesh_;
  int version_ = 0;
  float nextLookTime_ = 0;
};

}  // namespace engine
