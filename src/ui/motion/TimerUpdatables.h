#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage {

// Does away with its node some seconds after each time that it is enabled.
class CountdownUpdatable : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<CountdownUpdatable>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  bool isRealTime = false;

 protected:
  void DoOnEnable() override;
  virtual float Seconds() const = 0;
  virtual void Expire() = 0;

 private:
  float endTime = 0;
};

class TimeToDestroyUpdatable : public CountdownUpdatable {
 public:
  static void Describe(TypeBuilder<TimeToDestroyUpdatable>& type);

  float destroyTime = 0;

 protected:
  float Seconds() const override { return destroyTime; }
  void Expire() override { GetNode()->Destroy(); }
};

class TimeToDisableUpdatable : public CountdownUpdatable {
 public:
  static void Describe(TypeBuilder<TimeToDisableUpdatable>& type);

  float disableTime = 0;

 protected:
  float Seconds() const override { return disableTime; }
  void Expire() override { SetActive(false); }
};

// Hands its node back to a pool, or switches it off when there is no such pool.
class TimeToDespawnUpdatable : public CountdownUpdatable {
 public:
  static void Describe(TypeBuilder<TimeToDespawnUpdatable>& type);

  std::string poolName;
  // Also moves the node under the pool's own.
  bool despawnToPool = false;
  float destroyTime = 0;

 protected:
  float Seconds() const override { return destroyTime; }
  void Expire() override;
};

}  // namespace VellPackage
