#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Reuses instances of templates. A pool is a root of the scene that was active when it was made, and ends with it.
class NodePool : public Component {
 public:
  static Handle<NodePool> Find(const std::string& name);
  // Makes the pool when there is none of that name.
  static Handle<NodePool> Require(const std::string& name);

  // An active instance, which is in its place before its hooks run: with the template's local pose, or with the given
  // world pose. Without a parent it lies under the pool's node.
  Handle<Node> Spawn(Handle<Node> original, Handle<Node> parent = nullptr);
  Handle<Node> Spawn(Handle<Node> original, Vec3 position, Quat rotation, Handle<Node> parent = nullptr);

  // True from Spawn to Despawn.
  bool IsSpawned(Handle<Node> node) const;
  // Deactivates the node where it is and keeps it for reuse. False, with nothing done, unless it is spawned.
  bool Despawn(Handle<Node> node);

 private:
  struct Instance {
    Handle<Node> original;
    Handle<Node> node;
    bool spawned = true;
  };

  Handle<Node> SpawnPlaced(Handle<Node> original, Handle<Node> parent, const std::function<void(Node&)>& place);
  Handle<Node> TakeSpare(Handle<Node> original);

  std::vector<Instance> instances_;
};

}  // namespace engine
