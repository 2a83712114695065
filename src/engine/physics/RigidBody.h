#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

// Lets physics move its node, with the shape of the collider on that node. Code may move or reparent the node at any
// time: the body goes on from there. Between two steps the node is shown part of the way, so that flight is smooth.
class RigidBody : public Component {
 public:
  static void Describe(TypeBuilder<RigidBody>& type);

  // Forces and torques act for the next step only.
  void AddForce(Vec3 force) { force_ += force; }
  // About the node's own axes.
  void AddRelativeTorque(Vec3 torque);
  // Away from `center`, falling to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 center, float radius);

  float mass = 1;
  // The shares of speed and spin that are lost in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Moved by code alone; an obstacle to other bodies.
  bool isKinematic = false;
  Vec3 velocity{0};
  // Radians a second about the world's axes.
  Vec3 angularVelocity{0};

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

 private:
  friend class Simulation;

  struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
  };

  // The enabled collider on the same node, if any.
  Handle<Collider> Shape() const;
  Pose NodePose() const;
  void Show(const Pose& pose);
  bool WasMovedByCode() const { return NodePose() != shown_; }

  // A step: the node goes to where the body really is, forces act, and it moves freely or as the solver says.
  void BeginStep();
  void Accelerate();
  void Coast();
  void FollowSolver(const Volume& before, const Solver::Body& after);
  void MoveTo(const Pose& pose);

  Vec3 force_{0};
  Vec3 torque_{0};
  Pose previous_;
  Pose current_;
  Pose shown_;
  // Where the collider's centre was after the last step.
  std::optional<Vec3> sweptTo_;
  std::vector<Handle<Collider>> touching_;
};

}  // namespace engine
