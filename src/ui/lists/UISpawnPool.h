#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Keeps the free slots of a list under a hidden node. Any free object with the wanted component will do, so each slot
// template needs a pool of its own.
struct UISpawnPool {
  using Filter = bool (*)(const Node&);

  static void Describe(TypeBuilder<UISpawnPool>& type);

  template <class M>
  static bool Carries(const Node& node) {
    return static_cast<bool>(node.GetComponent<M>());
  }

  template <class M>
  Handle<M> Spawn(Handle<M> original, Handle<Node> parent, Vec2 anchoredPos = Vec2(0)) {
    return SpawnNode(original->GetNode(), &Carries<M>, parent, anchoredPos)->template GetComponent<M>();
  }
  Handle<Node> SpawnNode(Handle<Node> original, Filter fits, Handle<Node> parent, Vec2 anchoredPos = Vec2(0));
  void Despawn(Handle<Node> target);

  Handle<Node> poolAnchor;
};

}  // namespace VellPackage
