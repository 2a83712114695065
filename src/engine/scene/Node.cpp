/*
 * Keeps the node tree and the active state of what is in it. A node owns its children and
 * components, and a scene's tree hangs from a hidden container, which Parent, Root and Path leave
 * out. Moves and switches first bring the tree and its flags into their new state and only then
 * run hooks, since a hook may itself move, switch or destroy nodes. Destroyed nodes are handed to
 * World, which keeps their memory to the end of the frame, so pointers held across hooks stay
 * readable.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <climits>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Compares from the last name upwards: "music/check" needs a node "check" whose parent is "music".
// Without a slash, npos + 1 wraps to 0 and the whole path is taken as the name.
bool PathEndsWith(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (node.Name() != path.substr(slash + 1)) return false;
  return slash == std::string_view::npos || (node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash)));
}

}  // namespace

void Node::Describe(TypeBuilder<Node>& type) { type.Methods<&Node::SetActive, &Node::Destroy>(); }

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
  World& world = World::Get();
  Node& node = world.AddDormantNode(parent ? *parent : world.ActiveContainer(), std::move(name));
  if (parent) node.layer_ = parent->layer_;
  world.Activate(node);
  return &node;
}

std::string Node::Path() const { return parent_ && !parent_->container_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (const auto& child : children_) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  // Kept because a hook run by RefreshActive may move or destroy this node, which changes parent_.
  Node* const parent = parent_;
  RefreshActive();
  if (parent) parent->NotifyChildrenChanged();
}

// Hooks may change anything, so all flags are set first and each component then settles by its state at that moment.
void Node::RefreshActive() {
  // Without a parent only a container can be active, so a detached node comes out inactive.
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->active_ : container_);
  std::vector<Component*> affected;
  SpreadActive(active, affected);
  if (active) {
    for (Component* component : affected) component->EnsureCreated();
  }
  for (Component* component : affected) component->RefreshRunning();
}

void Node::SpreadActive(bool active, std::vector<Component*>& affected) {
  // The walk stops at a node whose state stays the same, since its descendants' flags follow from
  // it and their own switches and are settled already.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(active && child->activeSelf_ && !child->dying_, affected);
}

bool Node::IsTemplate() const { return parent_ ? parent_->IsTemplate() : this == &World::Get().TemplateContainer(); }

void Node::Destroy() { World::Get().DestroyLater(this); }

void Node::DestroyNow() {
  // Setting dying_ first makes RefreshActive switch the whole subtree off, so every OnDisabled
  // that is due runs before the first OnDestroyed. It also turns away a hook that destroys this
  // node again.
  if (!IsAlive() || std::exchange(dying_, true)) return;
  RefreshActive();
  for (Component* component : FindComponents(Is<Component>, Reach::AllBelow)) component->End();
  // A hook may have destroyed an ancestor, which then took this node along.
  if (!IsAlive()) return;
  Node* const parent = parent_;
  // Detach clears parent_, hence the copy above. Handles are retired only now, after the hooks, so
  // that OnDestroyed can still use them.
  World::Get().Bury(Detach());
  RetireSubtree();
  parent->NotifyChildrenChanged();
}

void Node::RetireSubtree() {
  Retire();
  for (const auto& component : components_) component->Retire();
  for (const auto& child : children_) child->RetireSubtree();
}

void Node::KeepAcrossScenes() { MoveUnder(World::Get().KeptContainer(), true); }

Handle<Node> Node::Parent() const { return parent_ && !parent_->container_ ? parent_ : nullptr; }

Handle<Node> Node::Root() const {
  return parent_ && !parent_->container_ ? parent_->Root() : Handle<Node>(const_cast<Node*>(this));
}

void Node::SetParent(Handle<Node> parent, bool keepWorldPose) {
  if (parent) return MoveUnder(*parent, keepWorldPose);
  // Without a new parent the node becomes a root of the tree it is already in: the climb ends at
  // that tree's container.
  Node* container = this;
  while (container->parent_) container = container->parent_;
  MoveUnder(*container, keepWorldPose);
}

void Node::MoveUnder(Node& parent, bool keepWorldPose) {
  if (!IsAlive() || parent_ == &parent) return;
  // IsInside also counts the node itself. A node moved below itself would own itself and be cut
  // off from the tree.
  if (parent.IsInside(this)) Fail("cannot move " + Path() + " into itself");
  // Read before Detach, because these values depend on the old parent.
  const Vec3 position = WorldPosition(), scale = WorldScale();
  const Quat rotation = WorldRotation();
  const Vec2 size = size_;

  Node* const oldParent = parent_;
  parent.Attach(Detach());
  if (keepWorldPose) RestoreWorldPose(position, rotation, scale, size);
  // Detach and Attach leave active_ alone, so a move between two active parents changes no flag
  // and neither disables nor enables anything.
  RefreshActive();
  for (Component* component : FindComponents(Is<Component>, Reach::ActiveBelow)) {
    if (component->running_) component->RunHook("OnParentChanged", &Component::OnParentChanged);
  }
  oldParent->NotifyChildrenChanged();
  parent.NotifyChildrenChanged();
}

Node& Node::Attach(std::unique_ptr<Node> child) {
  Node& node = *children_.emplace_back(std::move(child));
  node.parent_ = this;
  // The cached matrix and the size were worked out against the old parent. Both must be renewed
  // here, as anchors measure the new parent's rectangle.
  node.InvalidateWorld();
  node.RefreshRect();
  return node;
}

// Needs a parent. The result is the sole owner of this node, so dropping it would delete the node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::NotifyChildrenChanged() { RunOwnHooks("OnChildrenChanged", &Component::OnChildrenChanged); }

void Node::RunOwnHooks(const char* name, void (Component::*hook)()) {
  // Goes by index and reads the size anew each time, because a hook may add or remove components
  // and so invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->running_) components_[i]->RunHook(name, hook);
  }
}

Handle<Node> Node::Child(int index) const { return children_.at(index).get(); }

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> handles;
  for (const auto& child : children_) handles.push_back(child.get());
  return handles;
}

Handle<Node> Node::Find(std::string_view path) const {
  const std::vector<Handle<Node>> found = FindAll(path);
  return found.empty() ? nullptr : found.front();
}

std::vector<Handle<Node>> Node::FindAll(std::string_view path) const {
  std::vector<Handle<Node>> found;
  // Breadth first, which puts the nearest matches in front. The queue grows during the walk, hence
  // the index. Only descendants are found, but their paths may reach up to this node and beyond:
  // on "music", the path "music/check" finds its child "check".
  std::vector<const Node*> queue = {this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (PathEndsWith(*child, path)) found.push_back(child.get());
      queue.push_back(child.get());
    }
  }
  return found;
}

bool Node::IsInside(Handle<Node> ancestor) const {
  return ancestor == this || (parent_ && parent_->IsInside(ancestor));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  Node& parent = *parent_;
  index = Clamp(index, 0, parent.ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<Node> self = Detach();
  // The index counts without this node. In A, B, C, moving A to 2 leaves B, C and inserts at their
  // end. Attach is not needed, since the parent, and with it pose and size, stays the same.
  parent.children_.insert(parent.children_.begin() + index, std::move(self));
  parent_ = &parent;
  parent.NotifyChildrenChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

Component* Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = World::Get().AddDormantComponent(*this, std::move(component));
  // On an active node, OnCreated and, if the component is enabled, OnEnabled run before the caller
  // gets the pointer.
  added.RefreshRunning();
  return &added;
}

Component* Node::AddComponent(const TypeInfo& type) { return AddComponent(World::MakeComponent(type)); }

Component* Node::FindComponent(Filter filter, Reach reach) const {
  for (const auto& component : components_) {
    if (filter(component.get())) return component.get();
  }
  if (reach == Reach::Self) return nullptr;
  if (reach == Reach::Above) return parent_ ? parent_->FindComponent(filter, reach) : nullptr;
  for (const auto& child : children_) {
    // Only switches below the starting node count, so a search that starts on an inactive node
    // still goes through its subtree.
    if (reach == Reach::ActiveBelow && !child->activeSelf_) continue;
    if (Component* found = child->FindComponent(filter, reach)) return found;
  }
  return nullptr;
}

std::vector<Component*> Node::FindComponents(Filter filter, Reach reach) const {
  std::vector<Component*> found;
  CollectComponents(filter, reach, found);
  return found;
}

void Node::CollectComponents(Filter filter, Reach reach, std::vector<Component*>& found) const {
  for (const auto& component : components_) {
    if (filter(component.get())) found.push_back(component.get());
  }
  if (reach == Reach::Self) return;
  for (const auto& child : children_) {
    if (reach == Reach::AllBelow || child->activeSelf_) child->CollectComponents(filter, reach, found);
  }
}

bool Node::NotifyEnabled(Filter filter, const std::function<void(Component*)>& call) {
  if (!active_) return false;
  std::vector<Component*> receivers = FindComponents(filter, Reach::Self);
  std::erase_if(receivers, [](const Component* component) { return !component->IsEnabled(); });
  for (Component* receiver : receivers) {
    // The receivers were gathered before the first call, so one that an earlier call destroyed
    // must be passed over.
    if (receiver->IsAlive()) Guarded(name_, [&] { call(receiver); });
  }
  return !receivers.empty();
}

void Node::SendMessage(std::string_view method, const Variant& argument) { Deliver(Reach::Self, method, argument); }

void Node::BroadcastMessage(std::string_view method, const Variant& argument) {
  Deliver(Reach::ActiveBelow, method, argument);
}

// A receiver may leave the argument out.
void Node::Deliver(Reach reach, std::string_view method, const Variant& argument) {
  if (!active_) return;
  for (Component* receiver : FindComponents(Is<Component>, reach)) {
    if (!receiver->IsAlive()) continue;
    Guarded(method,
            [&] { return CallByName(*receiver, method, std::span(&argument, 1)) || CallByName(*receiver, method); });
  }
}

}  // namespace engine
