/*
 * Loads, unloads and searches scenes on top of World. Load copies a scene's template into a new
 * container, activates the copy and raises OnLoaded. LoadAsync queues a request that AdvanceLoads
 * carries out on later frames through the same Load. Searches go through the loaded scenes in load
 * order and then the kept nodes.
 */
#include "engine/scene/templates/Scenes.h"

#include "engine/assets/data/DataFiles.h"
#include "engine/scene/World.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/timing/Frame.h"

namespace engine::Scenes {
namespace {

// Also marks the stage of a load: below this value, AdvanceLoads has not read the file yet.
constexpr float kProgressWhenRead = 0.9f;

std::string PathOf(const std::string& name) { return "Scene/" + name; }

std::vector<Ref<SceneLoad>>& PendingLoads() {
  static std::vector<Ref<SceneLoad>> loads;
  return loads;
}

// In the order they were asked for, one step of one load a frame.
void AdvanceLoads() {
  if (PendingLoads().empty()) return;
  // A copy of the reference, which keeps the load alive once it is erased from the list.
  const Ref<SceneLoad> load = PendingLoads().front();
  if (load->progress < kProgressWhenRead) {
    Templates::Find(PathOf(load->name));
    load->progress = kProgressWhenRead;
  }
  // A load that may not activate yet stays at the front and holds back those behind it.
  if (!load->allowActivation) return;
  // Erased before Load runs, as the scene's hooks may queue further loads.
  PendingLoads().erase(PendingLoads().begin());
  Load(load->name, load->mode);
  load->progress = 1;
  load->isDone = true;
}

// The oldest scene of that name.
Node* ContainerOf(const std::string& name) {
  for (const World::Scene& scene : World::Get().LoadedScenes()) {
    if (scene.name == name) return scene.container.get();
  }
  return nullptr;
}

Handle<Node> FindActive(const Node& parent, const std::function<bool(const Node&)>& matches) {
  for (const auto& child : parent.ChildNodes()) {
    // Skips the whole subtree, so nothing below an inactive node is found.
    if (!child->IsActive()) continue;
    if (matches(*child)) return child.get();
    if (const Handle<Node> found = FindActive(*child, matches)) return found;
  }
  return nullptr;
}

Handle<Node> FindActive(const std::function<bool(const Node&)>& matches) {
  for (const World::Scene& scene : World::Get().LoadedScenes()) {
    if (const Handle<Node> found = FindActive(*scene.container, matches)) return found;
  }
  return FindActive(World::Get().KeptContainer(), matches);
}

}  // namespace

bool Exists(const std::string& name) { return DataFiles::Exists(PathOf(name) + ".yaml"); }
bool IsLoaded(const std::string& name) { return ContainerOf(name) != nullptr; }

bool Load(const std::string& name, SceneMode mode) {
  // Looked up before anything is destroyed, so that a missing scene leaves the loaded ones alone.
  const Handle<Node> original = Templates::Get(PathOf(name));
  if (!original) return false;
  World& world = World::Get();
  if (mode == SceneMode::Single) {
    std::vector<Node*> old;
    for (const World::Scene& scene : world.LoadedScenes()) old.push_back(scene.container.get());
    // What the old scenes' hooks make on their way out lands in a scene that is removed as well.
    world.SetActiveScene(world.AddScene(""));
    // With scenes A and B loaded, the list becomes A, B and the unnamed scene. Removing that last
    // one makes RemoveScene add another unnamed scene, which is the placeholder removed below once
    // the new scene is active.
    old.push_back(&world.ActiveContainer());
    for (Node* container : old) world.RemoveScene(*container);
  }
  Node& container = world.AddScene(name);
  if (mode == SceneMode::Single) {
    Node& placeholder = world.ActiveContainer();
    // Comes before the removal, so RemoveScene need not choose another active scene, and before
    // Activate, so the new scene is active when its hooks run.
    world.SetActiveScene(container);
    world.RemoveScene(placeholder);
  }
  // The copy is complete before any of its hooks run.
  world.Activate(world.Copy(*original, container));
  OnLoaded().Raise(name, mode);
  return true;
}

Ref<SceneLoad> LoadAsync(const std::string& name, SceneMode mode) {
  Frame::On(Frame::Phase::Begin).AddListener(&AdvanceLoads);
  // The caller shares this object with the queue, and can hold the scene back by clearing
  // allowActivation.
  return PendingLoads().emplace_back(MakeRef<SceneLoad>(SceneLoad{name, mode}));
}

void Unload(const std::string& name) { World::Get().DestroyLater(ContainerOf(name)); }

// The search result is used unchecked: the active container is one of the loaded scenes, as
// RemoveScene picks another when it drops the active one. The returned reference lasts only until
// the scene list changes.
const std::string& ActiveName() {
  const World& world = World::Get();
  return std::ranges::find(world.LoadedScenes(), &world.ActiveContainer(), [](auto& s) { return s.container.get(); })
      ->name;
}

void SetActive(const std::string& name) {
  if (Node* container = ContainerOf(name)) World::Get().SetActiveScene(*container);
}

Event<std::string, SceneMode>& OnLoaded() {
  static Event<std::string, SceneMode> event;
  return event;
}

// Returns handles in a list of its own, so callers can run hooks that add or destroy roots while
// they walk it.
std::vector<Handle<Node>> Roots() {
  std::vector<Handle<Node>> roots;
  const auto add = [&](const Node& container) {
    for (const auto& root : container.ChildNodes()) roots.push_back(root.get());
  };
  for (const World::Scene& scene : World::Get().LoadedScenes()) add(*scene.container);
  add(World::Get().KeptContainer());
  return roots;
}

Handle<Node> FindNode(std::string_view name) {
  return FindActive([&](const Node& node) { return node.Name() == name; });
}

Handle<Node> FindWithTag(std::string_view tag) {
  return FindActive([&](const Node& node) { return node.Tag() == tag; });
}

}  // namespace engine::Scenes
