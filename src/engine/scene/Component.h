#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/timing/DelayedCall.h"
#include "engine/scene/timing/Routine.h"

namespace engine {

// Behaviour attached to a node. Instantiating copies its described fields; everything else starts at its default.
//
// When a subtree becomes active, all its OnCreated hooks run, then all its OnEnabled hooks, each in tree order.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  // Never null, also for the rest of a call in which the node was destroyed.
  Node* GetNode() const { return node_; }
  const std::string& Name() const { return node_->Name(); }
  // Switches the whole node.
  void SetActive(bool active) { node_->SetActive(active); }
  template <class T>
  Handle<T> GetComponent() const {
    return node_->GetComponent<T>();
  }

  // Switches this component alone.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, on an active node.
  bool IsActiveAndEnabled() const { return enabled_ && node_->IsActive(); }

  // Removes this component alone, at once.
  void DestroyComponentNow();

  // Runs to its first wait before this returns, and ends when the node is deactivated or the component destroyed. On
  // an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  void StopAllRoutines() { Routines::StopAll(*this); }

  // On scaled time.
  DelayedCall CallAfter(float seconds, Action call) { return DelayedCall::After(this, seconds, std::move(call)); }
  void CancelDelayedCalls() { DelayedCall::CancelAll(this); }

 protected:
  // Once, when the node is first active, enabled or not.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, at the start of the first frame that finds the component enabled.
  virtual void OnStart() {}
  virtual void OnDisabled() {}
  // Only after OnCreated. Handles to the dying subtree are still good.
  virtual void OnDestroyed() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // For layout, on components that are active and enabled: the node's size or pivot changed; a child was added,
  // removed, reordered or switched; the node or an ancestor got another parent.
  virtual void OnRectChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}

 private:
  friend class Node;
  friend class World;

  enum Pass : uint8_t { kUpdate, kFixedUpdate, kLateUpdate, kPassCount };

  // Override these freely. The defaults take the component out of their pass, so that idle components cost nothing.
  virtual void Update() { inPass_[kUpdate] = false; }
  virtual void FixedUpdate() { inPass_[kFixedUpdate] = false; }
  virtual void LateUpdate() { inPass_[kLateUpdate] = false; }

  void RunHook(const char* name, void (Component::*hook)());
  void EnsureCreated();
  // Runs OnEnabled or OnDisabled when the component's state calls for it.
  void RefreshRunning();
  void End();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool hasRoutines_ = false;
  bool inPass_[kPassCount] = {true, true, true};
  bool listed_[kPassCount] = {};

  friend RoutineHandle Routines::Start(Component& owner, Routine routine);
};

}  // namespace engine
