/*
 * Takes a component through its life with flags that are changed before the matching hook runs, so
 * repeated or nested calls find the work already done. Enabling, ending and changes of the node's
 * active state come down to RefreshRunning, which compares running_ with the state now wanted. A
 * std::exception thrown by a hook is reported and does not reach the caller.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
  type.Field<&Component::enabled_>();
  type.Methods<&Component::SetEnabled, &Component::SetActive>();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::DestroyComponentNow() {
  if (ended_) return;
  SetEnabled(false);
  End();
  Retire();
  auto& siblings = node_->components_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // A hook run by End may have removed this component or destroyed the node already.
  if (place == siblings.end() || !node_->IsAlive()) return;
  World::Get().Bury(std::move(*place));
  siblings.erase(place);
}

void Component::RunHook(const char* name, void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    ReportFault(Demangle(typeid(*this).name()) + "::" + name + " on " + node_->Path() + ": " + error.what());
  }
}

void Component::EnsureCreated() {
  if (ended_ || std::exchange(created_, true)) return;
  LogSeen("made", typeid(*this));
  RunHook("OnCreated", &Component::OnCreated);
}

void Component::RefreshRunning() {
  if (node_->IsActive()) EnsureCreated();
  if (hasRoutines_ && !node_->IsActive()) StopAllRoutines();
  const bool running = !ended_ && IsActiveAndEnabled();
  if (std::exchange(running_, running) == running) return;
  if (running) World::Get().Enlist(*this);
  running ? RunHook("OnEnabled", &Component::OnEnabled) : RunHook("OnDisabled", &Component::OnDisabled);
}

void Component::End() {
  if (std::exchange(ended_, true)) return;
  // With ended_ set, this can only stop the component, so OnDisabled comes before OnDestroyed.
  RefreshRunning();
  if (created_) RunHook("OnDestroyed", &Component::OnDestroyed);
}

}  // namespace engine
