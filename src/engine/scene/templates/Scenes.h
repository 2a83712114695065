#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// A single load destroys every loaded scene first, and becomes the active scene.
enum class SceneMode { Single, Additive };

// A load in progress: the file is read on the next frame (progress 0.9), and the scene appears on the first frame,
// that one included, that finds `allowActivation` set.
struct SceneLoad {
  std::string name;
  SceneMode mode = SceneMode::Single;
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

// The loaded scenes. A scene is the template data/Scene/NAME.yaml, whose top node becomes its first root.
namespace Scenes {

bool Exists(const std::string& name);
// At once. A missing scene is reported and changes nothing.
bool Load(const std::string& name, SceneMode mode = SceneMode::Single);
Ref<SceneLoad> LoadAsync(const std::string& name, SceneMode mode = SceneMode::Single);
// Destroys the scene's nodes at the end of the frame.
void Unload(const std::string& name);
bool IsLoaded(const std::string& name);

// The scene that gets new root nodes; its name is empty before the first load.
const std::string& ActiveName();
void SetActive(const std::string& name);
// Raised after the scene's created and enabled hooks.
Event<std::string, SceneMode>& OnLoaded();

// The roots of the loaded scenes in load order, then those kept across scenes.
std::vector<Handle<Node>> Roots();
// The first active node of that name or tag.
Handle<Node> FindNode(std::string_view name);
Handle<Node> FindWithTag(std::string_view tag);

// Components on active nodes, in tree order.
template <class T>
std::vector<Handle<T>> FindComponents(bool includeInactive = false) {
  std::vector<Handle<T>> found;
  for (Handle<Node> root : Roots()) {
    for (Handle<T> component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
  }
  return found;
}

template <class T>
Handle<T> FindComponent(bool includeInactive = false) {
  for (Handle<Node> root : Roots()) {
    if (Handle<T> component = root->GetComponentInChildren<T>(includeInactive)) return component;
  }
  return nullptr;
}

}  // namespace Scenes
}  // namespace engine
