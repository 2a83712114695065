#pragma once

#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

// Templates and assets by their path under data/, for code that does not know beforehand which of the two it gets.
namespace engine::Resources {

// What the file holds: a template, or its first asset. Empty when there is no such file.
Handle<Object> Find(const std::string& path);

// How code holds a T: `const T*` for an asset, else a handle.
template <class T>
using Pointer = std::conditional_t<std::is_base_of_v<Asset, T>, const T*, Handle<T>>;

// None when the object is no T. A template also serves for the components of its top node.
template <class T>
Pointer<T> As(Handle<Object> object) {
  if constexpr (std::is_base_of_v<Component, T>) {
    if (const Handle<Node> node = object.As<Node>()) return node->GetComponent<T>();
  }
  return object.As<T>().Get();
}

}  // namespace engine::Resources
