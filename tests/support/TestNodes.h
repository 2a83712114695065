#pragma once

#include "engine/scene/Component.h"

namespace test {

// Instantiates the node that `yaml` describes, kit pieces included, as a root of the scene.
engine::Handle<engine::Node> Spawn(const std::string& yaml);
// The same inside a new canvas, laid out. Answers the canvas.
engine::Handle<engine::Node> SpawnOnCanvas(const std::string& yaml);

template <class T>
engine::Handle<T> Part(engine::Handle<engine::Node> root, std::string_view path) {
  return root->Find(path)->GetComponent<T>();
}

}  // namespace test
