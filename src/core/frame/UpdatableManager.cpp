/*
 * Passes the engine's update, fixed update and late update on to registered components. Each of
 * the three first refreshes the public time values, then walks its own list through RunPass. The
 * single manager is made on demand, and after it has been disabled no other is made.
 */
#include "core/frame/UpdatableManager.h"

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/scene/Lasting.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage {
namespace {

using Pass = void (UpdatableBehaviour::*)(float, float, float, float);

// By position, reading the length anew each step: the list changes under the walk.
void RunPass(const std::vector<Handle<UpdatableBehaviour>>& list, Pass pass, float a, float b, float c, float d) {
  // A component may register or deregister others from inside its call, which would invalidate the
  // iterators of a range-based loop.
  for (size_t i = 0; i < list.size(); ++i) {
    UpdatableBehaviour* component = list[i].Get();
    // An empty handle is passed over but stays in the list.
    if (component) Guarded(component->Name(), [&] { (component->*pass)(a, b, c, d); });
  }
}

void AddOnce(std::vector<Handle<UpdatableBehaviour>>& list, Handle<UpdatableBehaviour> component) {
  // Resume registers an enabled component even if it was not paused; a second entry would have it
  // called twice in a pass.
  if (std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}

}  // namespace

Handle<UpdatableManager> UpdatableManager::Instance() {
  if (isQuit) return nullptr;
  OnLoad();
  return instance;
}

void UpdatableManager::OnLoad() {
  // During shut-down nothing is made, so Instance() then returns an empty handle.
  if (instance || isQuit || Frame::IsShuttingDown()) return;
  instance = Lasting<UpdatableManager>("[UpdatableManager]");
}

void UpdatableManager::RegisterObject(Handle<UpdatableBehaviour> component) {
  // The flags are read only at registration. One that is set later has no effect until the
  // component registers again, and one that is cleared needs a deregistration too.
  if (component->onUpdate) AddOnce(updateList, component);
  if (component->onFixedUpdate) AddOnce(fixedUpdateObjList, component);
  if (component->onLateUpdate) AddOnce(lateUpdateObjList, component);
}

void UpdatableManager::DeregisterObject(Handle<UpdatableBehaviour> component) {
  // Clears all three lists without asking the flags, since they may have changed after
  // registration.
  for (List* list : {&updateList, &fixedUpdateObjList, &lateUpdateObjList}) std::erase(*list, component);
}

void UpdatableManager::Update() {
  CacheFrameTime();
  RunPass(updateList, &UpdatableBehaviour::OnUpdate, deltaTime, smoothDeltaTime, currentTime, currentRealTime);
}

void UpdatableManager::FixedUpdate() {
  fixedDeltaTime = Time::kFixedStep;
  fixedTime = Time::FixedNow();
  unscaledFixedDeltaTime = Time::RealFixedDelta();
  unscaledFixedTime = Time::RealFixedNow();
  // The order here is delta, time, real delta, real time, unlike in the other two passes. All are
  // floats, so the compiler would not notice a swap.
  RunPass(fixedUpdateObjList, &UpdatableBehaviour::OnFixedUpdate, fixedDeltaTime, fixedTime, unscaledFixedDeltaTime,
          unscaledFixedTime);
}

void UpdatableManager::LateUpdate() {
  CacheFrameTime();
  RunPass(lateUpdateObjList, &UpdatableBehaviour::OnLateUpdate, deltaTime, smoothDeltaTime, currentTime,
          currentRealTime);
}

void UpdatableManager::CacheFrameTime() {
  deltaTime = Time::Delta();
  smoothDeltaTime = Time::SmoothDelta();
  currentTime = Time::Now();
  currentRealTime = Time::RealNow();
}

// Nothing sets isQuit back, so Instance() is empty from here on and later registrations are
// skipped.
void UpdatableManager::OnDisabled() {
  instance = nullptr;
  isQuit = true;
}

}  // namespace VellPackage
