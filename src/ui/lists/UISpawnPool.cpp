/*
 * Uses the children of poolAnchor as the list of free slots: Despawn moves a slot there, and
 * SpawnNode takes the first one that passes the filter or instantiates the template when none
 * does.
 */
#include "ui/lists/UISpawnPool.h"

#include <algorithm>
#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"

namespace VellPackage {

void UISpawnPool::Describe(TypeBuilder<UISpawnPool>& type) { type.Field<&UISpawnPool::poolAnchor>(); }

Handle<Node> UISpawnPool::SpawnNode(Handle<Node> original, Filter fits, Handle<Node> parent, Vec2 anchoredPos) {
  const auto& waiting = poolAnchor->ChildNodes();
  const auto found = std::ranges::find_if(waiting, [&](const auto& node) { return fits(*node); });
  const Handle<Node> slot = found == waiting.end() ? Instantiate(original, parent) : Handle<Node>(found->get());
  // For a reused slot this also takes it out of the pool, so the next call cannot find it again.
  TransformExtension::SetParentAndAnchoredPos(slot, parent, anchoredPos);
  slot->SetActive(true);
  return slot;
}

void UISpawnPool::Despawn(Handle<Node> target) { target->SetParent(poolAnchor, false); }

}  // namespace VellPackage
