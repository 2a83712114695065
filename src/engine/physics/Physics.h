#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

struct RayHit {
  Handle<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

namespace Physics {

inline constexpr Vec3 kGravity(0, -9.81f, 0);

enum class Triggers { Hit, Ignore };

// The nearest enabled collider that the ray enters, wherever its node is at this moment.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = {}, Triggers triggers = Triggers::Hit);

// Moves the rigid bodies through one fixed step and tells them what they met. The frame loop calls it.
void Step();

}  // namespace Physics
}  // namespace engine
