#pragma once

#include "engine/physics/RigidBody.h"

namespace engine {

// One physics step over the enabled bodies and colliders.
class Simulation {
 public:
  void Run(Solver& solver);

 private:
  struct Meeting {
    Handle<RigidBody> body;
    Handle<Collider> other;
    bool isTrigger;
    // How far the body had come on its way in this step.
    float distance;
  };

  void Solve(Solver& solver);
  void SweepForTriggers(RigidBody& body);
  void Report();

  std::vector<Meeting> meetings_;
};

}  // namespace engine
