#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/numbers/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class Component;

// One object of a scene or template: a name, a place in the tree, a 3D pose, a rectangle, and components.
//
// The rectangle only matters on a canvas. Its anchors are fractions of the parent's rectangle, y up; its size is the
// span between them plus SizeDelta; and its pivot lies at AnchoredPosition from the matching point between the anchors.
// Under a parent without a size, as everywhere in the 3D world, the anchored and the local position are the same.
class Node final : public Object {
 public:
  static void Describe(TypeBuilder<Node>& type);

  // An empty, active node; without a parent it is a root of the active scene.
  static Handle<Node> Create(std::string name, Handle<Node> parent = nullptr);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from its root down, joined by '/'.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  // Runs the created, enabled and disabled hooks of the whole subtree before it returns.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Active itself and through all its ancestors. Never true in a template.
  bool IsActive() const { return active_; }
  bool IsTemplate() const;

  // At the end of the frame; until then the node is as before.
  void Destroy();
  // At once: hooks run and handles become empty, though the memory stays valid to the end of the frame.
  void DestroyNow();
  // Makes this a root that outlives scene loads.
  void KeepAcrossScenes();

  // The tree. Later siblings are drawn above earlier ones.
  Handle<Node> Parent() const;
  Handle<Node> Root() const;
  // Becomes the last child of a new parent. Keeps the world pose and size, or else the local pose and anchoring.
  void SetParent(Handle<Node> parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Handle<Node> Child(int index) const;
  // A snapshot, safe to walk while the tree changes.
  std::vector<Handle<Node>> Children() const;
  // The nearest descendant whose path ends in `path` ("check" or "music/check"), active or not.
  Handle<Node> Find(std::string_view path) const;
  // All of them, the nearest first.
  std::vector<Handle<Node>> FindAll(std::string_view path) const;
  // Also true for the node itself.
  bool IsInside(Handle<Node> ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  void SetAsLastSibling();

  // The pose. Euler angles read back as they were set.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 degrees);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);

  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  void SetWorldPosition(Vec3 position);
  Quat WorldRotation() const;
  void SetWorldRotation(Quat rotation);
  Vec3 WorldEuler() const { return ToEuler(WorldRotation()); }
  void SetWorldEuler(Vec3 degrees) { SetWorldRotation(FromEuler(degrees)); }
  Vec3 WorldScale() const;
  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 Up() const;
  void LookAt(Vec3 worldPoint);

  const Mat4& WorldMatrix() const;
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;

  // The rectangle.
  Vec2 AnchoredPosition() const { return Vec2(position_); }
  void SetAnchoredPosition(Vec2 position) { SetAnchoredPosition3D(Vec3(position, position_.z)); }
  Vec3 AnchoredPosition3D() const { return position_; }
  void SetAnchoredPosition3D(Vec3 position);
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  // From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  Vec2 OffsetMin() const { return Vec2(position_) - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-size_ * pivot_, size_ - size_ * pivot_}; }

  // Components. T may also be a base class or an interface.
  template <class T>
  Handle<T> AddComponent() {
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  Handle<T> GetComponent() const {
    return dynamic_cast<T*>(FindComponent(Is<T>, Reach::Self));
  }
  // This node first, then its descendants in tree order.
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const {
    return dynamic_cast<T*>(FindComponent(Is<T>, includeInactive ? Reach::AllBelow : Reach::ActiveBelow));
  }
  // This node first, then its ancestors.
  template <class T>
  Handle<T> GetComponentInParent() const {
    return dynamic_cast<T*>(FindComponent(Is<T>, Reach::Above));
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return Cast<T>(FindComponents(Is<T>, Reach::Self));
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Cast<T>(FindComponents(Is<T>, includeInactive ? Reach::AllBelow : Reach::ActiveBelow));
  }

  // Calls an interface's method on this node's own enabled components; on none while the node is inactive. Answers
  // whether any was called: `node->Notify(&IMenuEventHandler::OnMenuLive)`.
  template <class Interface, class... Parameters, class... Args>
  bool Notify(void (Interface::*method)(Parameters...), Args&&... args) {
    return NotifyEnabled(Is<Interface>, [&](Component* c) { (dynamic_cast<Interface*>(c)->*method)(args...); });
  }
  // Calls a described method, with at most one argument, on every component of this active node that has it.
  void SendMessage(std::string_view method, const Variant& argument = {});
  // The same for every active node of the subtree.
  void BroadcastMessage(std::string_view method, const Variant& argument = {});

  // For engine passes that walk the tree without changing it.
  const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Component;
  friend class World;

  enum class Reach { Self, ActiveBelow, AllBelow, Above };
  using Filter = bool (*)(Component*);

  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  template <class T>
  static std::vector<Handle<T>> Cast(const std::vector<Component*>& components) {
    std::vector<Handle<T>> handles;
    for (Component* component : components) handles.push_back(dynamic_cast<T*>(component));
    return handles;
  }

  explicit Node(std::string name);
  Component* FindComponent(Filter filter, Reach reach) const;
  std::vector<Component*> FindComponents(Filter filter, Reach reach) const;
  void CollectComponents(Filter filter, Reach reach, std::vector<Component*>& found) const;
  bool NotifyEnabled(Filter filter, const std::function<void(Component*)>& call);

  Node& Attach(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void MoveUnder(Node& parent, bool keepWorldPose);
  void RefreshActive();
  void SpreadActive(bool active, std::vector<Component*>& affected);
  void RetireSubtree();
  void NotifyChildrenChanged();
  void RunOwnHooks(const char* name, void (Component::*hook)());
  void Deliver(Reach reach, std::string_view method, const Variant& argument);

  void CopySettings(const Node& original);
  void RestoreWorldPose(Vec3 position, Quat rotation, Vec3 scale, Vec2 size);
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void RefreshRect();
  void SpreadRectChange();
  void InvalidateWorld();

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dying_ = false;
  bool container_ = false;  // The hidden parent of a scene's roots.
  mutable bool worldStale_ = true;
  mutable bool eulerStale_ = false;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{0};  // Anchored.
  Quat rotation_{1, 0, 0, 0};
  mutable Vec3 euler_{0};
  Vec3 scale_{1};
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0}, size_{0};
  mutable Mat4 world_{1};
};

}  // namespace engine
