#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// How a surface answers a body that hits it.
struct Surface {
  static void Describe(TypeBuilder<Surface>& type);

  float bounciness = 0.35f;
  float friction = 0.6f;
  // Slows a rolling ball, in proportion to its weight; in world units, as a lever.
  float rollingFriction = 0.04f;
};

// Moves solid bodies through one step and keeps them out of each other. It is told the whole state before each
// step, so the scene stays the only owner of it.
class Solver {
 public:
  struct Body {
    // Tells the solver which body of the last step this is.
    const void* identity = nullptr;
    Volume volume;
    Surface surface;
    // 0 for an obstacle, which does not move.
    float mass = 0;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
  };
  // Indices of two bodies that touch.
  using Contact = std::pair<size_t, size_t>;

  Solver();
  ~Solver();

  // Updates the volumes and velocities of the moving bodies.
  std::vector<Contact> Step(std::span<Body> bodies, float seconds);

 private:
  struct World;
  std::unique_ptr<World> world_;
};

}  // namespace engine
