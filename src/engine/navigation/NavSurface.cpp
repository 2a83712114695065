/*
 * Keeps a navigation mesh in step with the box colliders under chosen nodes. Mesh builds the first
 * one on demand; from then on Update calls Refresh at intervals, which gathers the boxes and
 * rebuilds only if they differ from those of the last build. Each build takes a new version
 * number, by which users of the mesh can tell that their paths are stale.
 */
#include "engine/navigation/NavSurface.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Roster.h"
#include "engine/scene/timing/Time.h"

namespace engine {
namespace {

constexpr float kLookInterval = 0.2f;

std::vector<Volume> BoxesBelow(const std::vector<Handle<Node>>& roots) {
  std::vector<Volume> boxes;
  // Going by collider, not by root, lists a box once even if several roots hold it.
  for (const Collider* collider : Roster<Collider>::Members()) {
    const auto holds = [collider](Handle<Node> root) { return root && collider->GetNode()->IsInside(root); };
    if (!collider->isTrigger && dynamic_cast<const BoxCollider*>(collider) && std::ranges::any_of(roots, holds))
      boxes.push_back(collider->WorldVolume());
  }
  return boxes;
}

// Compares exactly and in order, so the slightest move counts as a change.
bool AreSame(const std::vector<Volume>& a, const std::vector<Volume>& b) {
  return std::ranges::equal(a, b, [](const Volume& x, const Volume& y) {
    return x.center == y.center && x.rotation == y.rotation && x.halfSize == y.halfSize;
  });
}

}  // namespace

void NavSurface::Describe(TypeBuilder<NavSurface>& type) {
  using T = NavSurface;
  type.Base<Component>();
  type.Fields<&T::floors, &T::obstacles, &T::cellSize, &T::clearance>();
}

NavSurface* NavSurface::Current() {
  const std::vector<NavSurface*>& surfaces = Roster<NavSurface>::Members();
  return surfaces.empty() ? nullptr : surfaces.back();
}

std::optional<Vec3> NavSurface::Sample(Vec3 point, float reach) {
  NavSurface* surface = Current();
  return surface ? surface->Mesh().Nearest(point, reach) : std::nullopt;
}

void NavSurface::OnEnabled() { Roster<NavSurface>::Join(this); }

void NavSurface::OnDisabled() { Roster<NavSurface>::Leave(this); }

// The first mesh waits until it is needed, by when the scene has been furnished.
const NavMesh& NavSurface::Mesh() {
  // Refresh leaves early only if there is a mesh, so the pointer is set afterwards. The reference
  // lasts until the next rebuild.
  if (!mesh_) Refresh();
  return *mesh_;
}

void NavSurface::Update() {
  if (mesh_ && Time::RealNow() >= nextLookTime_) Refresh();
}

void NavSurface::Refresh() {
  // Shared by all surfaces, so a switch to another surface also shows as a new version.
  static int lastVersion = 0;
  nextLookTime_ = Time::RealNow() + kLookInterval;
  NavMesh::Layout layout{BoxesBelow(floors), BoxesBelow(obstacles), cellSize, clearance};
  if (mesh_ && AreSame(layout.floors, layout_.floors) && AreSame(layout.obstacles, layout_.obstacles)) return;
  layout_ = std::move(layout);
  // Set even when nothing is walkable, so an empty result is not rebuilt until the boxes change.
  mesh_ = std::make_unique<NavMesh>(layout_);
  version_ = ++lastVersion;
}

}  // namespace engine
