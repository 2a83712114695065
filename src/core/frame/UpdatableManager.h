#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage {

// Calls every registered UpdatableBehaviour, in the order of registration. One that is registered during a pass is
// called in that pass; a removal during a pass makes the next component miss that one frame.
class UpdatableManager : public Component {
 public:
  // Made on first use; empty once shut-down has begun.
  static Handle<UpdatableManager> Instance();
  static void OnLoad();

  void RegisterObject(Handle<UpdatableBehaviour> component);
  void DeregisterObject(Handle<UpdatableBehaviour> component);

  // The time values of the last pass, in seconds.
  float deltaTime = 0, smoothDeltaTime = 0, currentTime = 0, currentRealTime = 0;
  float fixedDeltaTime = 0, fixedTime = 0, unscaledFixedDeltaTime = 0, unscaledFixedTime = 0;

 private:
  using List = std::vector<Handle<UpdatableBehaviour>>;

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisabled() override;
  void CacheFrameTime();

  static inline Handle<UpdatableManager> instance;
  static inline bool isQuit = false;

  List updateList;
  List fixedUpdateObjList;
  List lateUpdateObjList;
};

}  // namespace VellPackage
