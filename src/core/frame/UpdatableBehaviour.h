#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// The base of per-frame components. UpdatableManager calls one in the passes that its flags name, for as long as it is
// enabled and not paused. A subclass that always needs a pass sets the flag in its constructor.
class UpdatableBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<UpdatableBehaviour>& type);

  virtual void OnUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/, float /*currentTime*/,
                        float /*currentRealTime*/) {}
  virtual void OnFixedUpdate(float /*fixedDeltaTime*/, float /*fixedTime*/, float /*fixedUnscaledDeltaTime*/,
                             float /*fixedUnscaledTime*/) {}
  virtual void OnLateUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/, float /*currentTime*/,
                            float /*currentRealTime*/) {}

  virtual void Pause();
  virtual void Resume();
  virtual void ChangeSpeed(float /*multiplier*/) {}
  bool IsPaused() const { return _isPaused; }

  bool onUpdate = true;
  bool onFixedUpdate = false;
  bool onLateUpdate = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void DoOnEnable() {}
  virtual void DoOnDisable() {}

  // Game seconds spent paused since the component was last enabled.
  float _pauseTime = 0;

 private:
  float _lastPauseTime = 0;
  bool _isPaused = false;
};

}  // namespace VellPackage
