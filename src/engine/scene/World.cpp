/*
 * Owns every node through hidden containers: one for each loaded scene, one for nodes kept across
 * scenes and an inactive one for templates. Objects are built dormant, begin to run through
 * Activate, and are put by Enlist on the lists for the start hook and the passes. Destruction has
 * stages: DestroyLater queues, DestroyDoomed destroys, and Bury holds the memory until FreeBuried.
 * The lists hold handles that are tested before each hook, since an earlier hook may have
 * destroyed the object.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/reflect/Cloner.h"
#include "engine/scene/templates/Scenes.h"

namespace engine {

// Allocated once and never deleted, so no static destructor tears the world down;
// DestroyEverything does that on request.
World& World::Get() {
  static auto* world = new World;
  return *world;
}

World::World() : kept_(MakeContainer(true)), templates_(MakeContainer(false)) { SetActiveScene(AddScene("")); }

std::unique_ptr<Node> World::MakeContainer(bool active) {
  std::unique_ptr<Node> container(new Node(""));
  container->container_ = true;
  container->active_ = container->activeSelf_ = active;
  return container;
}

// The reference stays valid when scenes_ grows, as the node is held by pointer; a reference to the
// Scene entry would not.
Node& World::AddScene(const std::string& name) {
  scenes_.push_back({name, MakeContainer(true)});
  return *scenes_.back().container;
}

void World::RemoveScene(Node& container) {
  const auto scene = std::ranges::find(scenes_, &container, [](const Scene& s) { return s.container.get(); });
  if (scene == scenes_.end()) return;
  // Keeps the container alive after its entry is erased, while the hooks below still run in it.
  std::unique_ptr<Node> removed = std::move(scene->container);
  scenes_.erase(scene);
  // Done before the hooks run, so that there is an active scene outside the one being removed.
  // Removing the only scene adds an unnamed one.
  if (activeContainer_ == &container) SetActiveScene(scenes_.empty() ? AddScene("") : *scenes_.front().container);
  DestroyChildren(container);
  Bury(std::move(removed));
}

// Everything is disabled before anything is destroyed, so that disable hooks still find the rest of their scene.
void World::DestroyChildren(Node& container) {
  container.SetActive(false);
  // Destroying one root may run hooks that destroy another, so each handle is tested.
  for (Handle<Node> root : container.Children()) {
    if (root) root->DestroyNow();
  }
}

// The cast is unchecked, so `type` has to derive from Component.
std::unique_ptr<Component> World::MakeComponent(const TypeInfo& type) {
  if (!type.makeObject) Fail(type.name + " is abstract or not registered");
  return std::unique_ptr<Component>(static_cast<Component*>(type.makeObject().release()));
}

Node& World::AddDormantNode(Node& parent, std::string name) {
  return parent.Attach(std::unique_ptr<Node>(new Node(std::move(name))));
}

Component& World::AddDormantComponent(Node& node, std::unique_ptr<Component> component) {
  component->node_ = &node;
  return *node.components_.emplace_back(std::move(component));
}

Node& World::Copy(const Node& original, Node& parent) {
  Cloner cloner(Cloner::Fields::All);
  ComponentPairs components;
  std::unique_ptr<Node> copy;
  // The whole tree is built before any field is copied: a reference from the first child to the
  // second can be redirected only once both copies exist.
  CopyTree(original, copy, cloner, components);
  for (const auto& [from, to] : components) cloner.Copy(TypeOf(*from), AddressOf(*to), AddressOf(*from));
  return parent.Attach(std::move(copy));
}

Node& World::CopyTree(const Node& original, std::unique_ptr<Node>& copy, Cloner& cloner, ComponentPairs& components) {
  copy.reset(new Node(original.name_));
  copy->CopySettings(original);
  cloner.Redirect(&original, copy.get());
  for (const auto& component : original.components_) {
    Component& added = AddDormantComponent(*copy, MakeComponent(TypeOf(*component)));
    added.enabled_ = component->enabled_;
    cloner.Redirect(component.get(), &added);
    components.emplace_back(component.get(), &added);
  }
  // The recursion fills the empty slot it is given. It adds only to the new child's own list, so
  // the slot does not move meanwhile.
  for (const auto& child : original.children_) {
    CopyTree(*child, copy->children_.emplace_back(), cloner, components).parent_ = copy.get();
  }
  return *copy;
}

// The parent is read first, as hooks may move or destroy the node. A container, which has no
// parent, must not be passed.
void World::Activate(Node& node) {
  Node* const parent = node.parent_;
  node.RefreshActive();
  parent->NotifyChildrenChanged();
}

// May be called again for the same component: listed_ keeps it to one entry per pass, and
// RunStartHooks skips a second entry because started_ is set by then.
void World::Enlist(Component& component) {
  if (!component.started_) unstarted_.push_back(&component);
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    if (component.inPass_[pass] && !std::exchange(component.listed_[pass], true)) passes_[pass].push_back(&component);
  }
}

void World::RunStartHooks() {
  // The list is swapped out, so a component enlisted by a start hook waits for the next call. One
  // that is not running is dropped with started_ still false, and Enlist lists it again later.
  for (Handle<Component> component : std::exchange(unstarted_, {})) {
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    component->RunHook("OnStart", &Component::OnStart);
  }
}

void World::RunPass(Component::Pass pass, const char* name, void (Component::*hook)()) {
  std::vector<Handle<Component>>& list = passes_[pass];
  // Goes by index and reads the size anew, as a hook may enlist components and so grow the list.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (component && component->running_ && component->started_) component->RunHook(name, hook);
  }
  // The predicate also stores the outcome in listed_, so that Enlist can add a dropped component
  // again.
  std::erase_if(list, [pass](Handle<Component> component) {
    return !component || !(component->listed_[pass] = component->running_ && component->inPass_[pass]);
  });
}

void World::NotifyPause(bool paused) {
  for (Handle<Component> component : Scenes::FindComponents<Component>()) {
    if (component && component->running_) Guarded("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
  }
}

void World::NotifyQuit() {
  for (Handle<Component> component : Scenes::FindComponents<Component>()) {
    if (component && component->running_) component->RunHook("OnApplicationQuit", &Component::OnApplicationQuit);
  }
}

void World::DestroyDoomed() {
  // Repeats until the queue stays empty, so objects doomed by these hooks go in the same call.
  while (!doomed_.empty()) {
    for (Handle<Object> object : std::exchange(doomed_, {})) {
      if (const Handle<Component> component = object.As<Component>()) {
        component->DestroyComponentNow();
      } else if (const Handle<Node> node = object.As<Node>()) {
        node->container_ ? RemoveScene(*node) : node->DestroyNow();
      }
    }
  }
}

void World::FreeBuried() {
  while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void World::DestroyEverything() {
  // Copied, as RemoveScene changes scenes_.
  std::vector<Node*> containers;
  for (const Scene& scene : scenes_) containers.push_back(scene.container.get());
  for (Node* container : containers) RemoveScene(*container);
  DestroyChildren(*kept_);
  // DestroyChildren switched the container off; it is switched on again for later nodes.
  kept_->SetActive(true);
  FreeBuried();
}

}  // namespace engine
