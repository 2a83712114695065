#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Walks its node over the current NavSurface at a steady pace, facing where it goes, and stops dead. Agents pass
// through each other. When the mesh changes, or something else moves the node, it steps onto the mesh and finds a new
// way. Disabled, it forgets its destination.
class NavAgent : public Component {
 public:
  static void Describe(TypeBuilder<NavAgent>& type);

  void SetDestination(Vec3 destination);
  // Along the path; 0 without one.
  float RemainingDistance() const;
  PathStatus Status() const { return path_.status; }

  // Units and degrees a second.
  float speed = 2.5f, angularSpeed = 540;
  // It stops this far short of the path's end.
  float stoppingDistance = 0;

 protected:
  void OnDisabled() override;

 private:
  void Update() override;
  void Plan();
  void Advance(const NavMesh& mesh, float distance);
  void TurnTowards(Vec3 direction);

  std::optional<Vec3> destination_;
  NavPath path_;
  size_t nextCorner_ = 0;
  // Where it left its node, and on which mesh.
  Vec3 position_{0};
  int meshVersion_ = -1;
};

}  // namespace engine
