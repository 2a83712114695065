/*
 * Ties registration with UpdatableManager to a component's enabled and paused states, and adds up
 * the time spent paused. The paused state outlasts disabling: a component enabled while paused
 * stays unregistered until Resume. Subclasses add their own steps in DoOnEnable and DoOnDisable.
 */
#include "core/frame/UpdatableBehaviour.h"

#include "core/frame/UpdatableManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage {
namespace {

void SetRegistered(UpdatableBehaviour* component, bool registered) {
  const Handle<UpdatableManager> manager = UpdatableManager::Instance();
  // The manager is empty during shut-down, when components are still being disabled.
  if (manager) registered ? manager->RegisterObject(component) : manager->DeregisterObject(component);
}

}  // namespace

void UpdatableBehaviour::Describe(TypeBuilder<UpdatableBehaviour>& type) {
  using T = UpdatableBehaviour;
  type.Base<Component>();
  type.Fields<&T::onUpdate, &T::onFixedUpdate, &T::onLateUpdate>();
  type.Methods<&T::Pause, &T::Resume, &T::ChangeSpeed>();
}

void UpdatableBehaviour::OnEnabled() {
  if (!_isPaused) {
    _pauseTime = _lastPauseTime = 0;
    SetRegistered(this, true);
  }
  DoOnEnable();
}

void UpdatableBehaviour::OnDisabled() {
  _pauseTime = _lastPauseTime = 0;
  SetRegistered(this, false);
  DoOnDisable();
}

void UpdatableBehaviour::Pause() {
  _isPaused = true;
  _lastPauseTime = Time::Now();
  SetRegistered(this, false);
}

void UpdatableBehaviour::Resume() {
  // Paused at 10 and resumed at 12.5, then paused at 20 and resumed at 21, the total is 2.5 and
  // then 3.5. A start of 0 means that OnDisabled cleared it, so the total restarts at 0.
  if (_isPaused) _pauseTime = _lastPauseTime != 0 ? _pauseTime + (Time::Now() - _lastPauseTime) : 0;
  _isPaused = false;
  // A disabled component is left to OnEnabled, which registers it now that it is no longer paused.
  if (IsActiveAndEnabled()) SetRegistered(this, true);
}

}  // namespace VellPackage
