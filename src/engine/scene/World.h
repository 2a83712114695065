#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Cloner;

// The owner of every node, and the lists behind the component hooks. Only the files of this folder use it.
class World {
 public:
  // Scenes, templates and the nodes kept across scenes each hang under a hidden container node.
  struct Scene {
    std::string name;
    std::unique_ptr<Node> container;
  };

  static World& Get();

  Node& ActiveContainer() const { return *activeContainer_; }
  Node& KeptContainer() const { return *kept_; }
  Node& TemplateContainer() const { return *templates_; }
  const std::vector<Scene>& LoadedScenes() const { return scenes_; }
  Node& AddScene(const std::string& name);
  void SetActiveScene(Node& container) { activeContainer_ = &container; }
  // Destroys the scene's nodes at once.
  void RemoveScene(Node& container);

  static std::unique_ptr<Component> MakeComponent(const TypeInfo& type);
  // A node and a component that run no hook until Activate.
  Node& AddDormantNode(Node& parent, std::string name);
  Component& AddDormantComponent(Node& node, std::unique_ptr<Component> component);
  // A dormant copy of the subtree, as the last child of `parent`.
  Node& Copy(const Node& original, Node& parent);
  void Activate(Node& node);

  // Lists a component that began to run for its start hook and its passes.
  void Enlist(Component& component);
  void RunStartHooks();
  void RunUpdate() { RunPass(Component::kUpdate, "Update", &Component::Update); }
  void RunFixedUpdate() { RunPass(Component::kFixedUpdate, "FixedUpdate", &Component::FixedUpdate); }
  void RunLateUpdate() { RunPass(Component::kLateUpdate, "LateUpdate", &Component::LateUpdate); }
  void NotifyPause(bool paused);
  void NotifyQuit();

  void DestroyLater(Handle<Object> nodeOrComponent) { doomed_.push_back(nodeOrComponent); }
  void DestroyDoomed();
  // Keeps a destroyed object's memory to the end of the frame.
  void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void FreeBuried();
  void DestroyEverything();

 private:
  using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

  World();
  static std::unique_ptr<Node> MakeContainer(bool active);
  static void DestroyChildren(Node& container);
  Node& CopyTree(const Node& original, std::unique_ptr<Node>& copy, Cloner& cloner, ComponentPairs& components);
  void RunPass(Component::Pass pass, const char* name, void (Component::*hook)());

  std::vector<Scene> scenes_;
  std::unique_ptr<Node> kept_;
  std::unique_ptr<Node> templates_;
  Node* activeContainer_ = nullptr;

  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> passes_[Component::kPassCount];
  std::vector<Handle<Object>> doomed_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
