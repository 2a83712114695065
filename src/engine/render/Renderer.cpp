/*
 * Gives renderers their default bounds and sight test, and keeps the enabled ones in the roster
 * that cameras draw from.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/View.h"
#include "engine/scene/Roster.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) { type.Base<Component>(); }

Bounds Renderer::WorldBounds() const { return TransformBounds(LocalBounds(), GetNode()->WorldMatrix()); }

bool Renderer::IsInSight(const View& view) const { return view.Sees(DrawnBounds()); }

void Renderer::OnEnabled() { Roster<Renderer>::Join(this); }

void Renderer::OnDisabled() { Roster<Renderer>::Leave(this); }

Bounds TransformBounds(const Bounds& box, const Mat4& transform) {
  const Vec3 center(transform * Vec4(box.Center(), 1));
  const Vec3 half = box.Size() / 2.f;
  Vec3 reach(0);
  // Absolute values add up the farthest reach of any corner: a unit square turned by 45 degrees
  // reaches 0.5 * 0.707 * 2, about 0.707, along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
  return {center - reach, center + reach};
}

Bounds Union(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace engine
