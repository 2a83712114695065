/*
 * Turns the colliders' local sizes into world volumes for rays and the solver. Enabled colliders
 * join a roster, which is where the raycast finds them. Volumes are worked out from the node at
 * each call, so nothing has to be updated when it moves.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

float Largest(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

void Surface::Describe(TypeBuilder<Surface>& type) {
  type.Fields<&Surface::bounciness, &Surface::friction, &Surface::rollingFriction>();
}

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Base<Component>();
  type.Fields<&Collider::center, &Collider::isTrigger, &Collider::surface>();
}

void Collider::OnEnabled() { Roster<Collider>::Join(this); }

void Collider::OnDisabled() { Roster<Collider>::Leave(this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>();
  type.Field<&BoxCollider::size>();
}

Volume BoxCollider::WorldVolume() const {
  const Node& node = *GetNode();
  // The absolute value keeps half sizes positive under mirroring: size 2 at scale -3 gives 3.
  return {node.LocalToWorld(center), node.WorldRotation(), glm::abs(size * node.WorldScale()) / 2.f};
}

Bounds BoxCollider::WorldBounds() const {
  const Vec3 half = glm::abs(size) / 2.f;
  return TransformBounds({center - half, center + half}, GetNode()->WorldMatrix());
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<Collider>();
  type.Field<&SphereCollider::radius>();
}

Volume SphereCollider::WorldVolume() const {
  const Node& node = *GetNode();
  // A sphere cannot be stretched, so the largest scale sets its radius: 0.5 at scale (1, 2, 1)
  // gives 1.
  return {node.LocalToWorld(center), node.WorldRotation(), Vec3(0), LocalRadius() * Largest(node.WorldScale())};
}

float SphereCollider::LocalRadius() const {
  constexpr float kWithoutMesh = 0.5f;
  if (radius > 0) return radius;
  const Handle<Renderer> renderer = GetComponent<Renderer>();
  // Half the longest side, so bounds of 2 by 1 by 1 give 1.
  return renderer ? Largest(renderer->LocalBounds().Size()) / 2 : kWithoutMesh;
}

}  // namespace engine
