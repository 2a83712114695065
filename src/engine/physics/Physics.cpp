/*
 * Casts rays against the enabled colliders and runs the physics step over the rigid bodies.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/Roster.h"

namespace engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Roster<Collider>::Members()) {
    if (!layers.Contains(collider->GetNode()->Layer())) continue;
    if (collider->isTrigger && triggers == Triggers::Ignore) continue;
    const std::optional<Volume::Entry> entry = collider->WorldVolume().Cast(ray);
    // The limit shrinks to the nearest hit so far; a hit exactly at `length` still counts.
    if (!entry || entry->distance > (nearest ? nearest->distance : length)) continue;
    nearest = RayHit{collider, ray.At(entry->distance), entry->normal, entry->distance};
  }
  return nearest;
}

void Step() {
  if (Roster<RigidBody>::Members().empty()) return;
  // Kept from step to step, unlike the Simulation.
  static Solver solver;
  Simulation().Run(solver);
}

}  // namespace engine::Physics
