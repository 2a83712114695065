/*
 * Hands out copies of a template and takes them back for reuse, with one named pool per entry in a
 * shared table. Spawn prefers a spare, which Despawn left inactive, and makes a new copy only when
 * there is none. Either way the node is listed as spawned and put in place before it is activated.
 */
#include "engine/scene/NodePool.h"

#include <algorithm>

#include "engine/base/OrderedMap.h"
#include "engine/scene/templates/Templates.h"

namespace engine {
namespace {

OrderedMap<std::string, Handle<NodePool>> pools;

void CopyLocalPose(const Node& from, Node& to) {
  to.SetAnchoredPosition3D(from.AnchoredPosition3D());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
}

}  // namespace

Handle<NodePool> NodePool::Find(const std::string& name) { return pools.GetOr(name); }

Handle<NodePool> NodePool::Require(const std::string& name) {
  if (const Handle<NodePool> pool = Find(name)) return pool;
  // A pool that ended with its scene leaves an empty handle under its name, which this replaces.
  return pools.Set(name, Node::Create(name + "Pool")->AddComponent<NodePool>());
}

Handle<Node> NodePool::Spawn(Handle<Node> original, Handle<Node> parent) {
  return SpawnPlaced(original, parent, [](Node&) {});
}

Handle<Node> NodePool::Spawn(Handle<Node> original, Vec3 position, Quat rotation, Handle<Node> parent) {
  return SpawnPlaced(original, parent, [&](Node& node) {
    node.SetWorldPosition(position);
    node.SetWorldRotation(rotation);
  });
}

Handle<Node> NodePool::SpawnPlaced(Handle<Node> original, Handle<Node> parent,
                                   const std::function<void(Node&)>& place) {
  if (!parent) parent = GetNode();
  Handle<Node> node = TakeSpare(original);
  if (node) {
    // The spare is still inactive, so moving and placing it here does not run its enabling hooks
    // yet.
    node->SetParent(parent, false);
    CopyLocalPose(*original, *node);
    place(*node);
  } else {
    // Listed before its hooks run, which may despawn it at once.
    node = Instantiate(original, parent, [&](Node& copy) {
      instances_.push_back({original, &copy});
      place(copy);
    });
  }
  // A hook of a new copy may have despawned it already, and then it must stay inactive.
  if (IsSpawned(node)) node->SetActive(true);
  return node;
}

Handle<Node> NodePool::TakeSpare(Handle<Node> original) {
  std::erase_if(instances_, [](const Instance& instance) { return !instance.node; });
  for (Instance& instance : instances_) {
    if (instance.spawned || instance.original != original) continue;
    instance.spawned = true;
    return instance.node;
  }
  return nullptr;
}

bool NodePool::IsSpawned(Handle<Node> node) const {
  const auto instance = std::ranges::find(instances_, node, &Instance::node);
  // Entries of destroyed nodes hold empty handles, which an empty `node` would match, so it is
  // ruled out.
  return node && instance != instances_.end() && instance->spawned;
}

bool NodePool::Despawn(Handle<Node> node) {
  if (!IsSpawned(node)) return false;
  // Cleared before the node is switched off, so a hook that despawns it again gets false.
  std::ranges::find(instances_, node, &Instance::node)->spawned = false;
  node->SetActive(false);
  return true;
}

}  // namespace engine
