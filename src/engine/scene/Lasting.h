#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The one T, made on first use on a node of its own that outlives scene loads.
template <class T>
Handle<T> Lasting(const char* nodeName) {
  static Handle<T> instance;
  if (!instance) {
    const Handle<Node> node = Node::Create(nodeName);
    node->KeepAcrossScenes();
    instance = node->AddComponent<T>();
  }
  return instance;
}

}  // namespace engine
