#pragma once

#include "core/events/VellAction.h"
#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage::Tycoon {

// The game clock: adds a tick at a steady pace and announces noon and the turn of the day. It starts paused.
class TimeTickControl : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<TimeTickControl>& type);

  static inline Handle<TimeTickControl> Instance;
  // Not raised for the jump to a day's start tick.
  static inline VellAction<int> OnTickChange;
  static inline VellAction<> OnDayNoon;
  static inline VellAction<> OnDayEnd;
  static inline VellAction<> OnDayStart;
  // Raised by PauseTick and ResumeTick, but not by pausing the instance directly.
  static inline VellAction<bool> OnTimePauseEvent;

  static void PauseTick();
  static void ResumeTick();
  // Jumps to the next day's start, whatever the hour.
  static void StartNewDay();

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  // One regular tick with its events.
  void AdvanceTick();

  virtual void IntoNight() {}
  virtual void IntoDay() {}

 protected:
  void OnCreated() override;
  void DoOnEnable() override;

 private:
  // Scaled game time after which the next tick falls.
  float nextUpdateTime = 0;
};

}  // namespace VellPackage::Tycoon
