#pragma once

#include "core/events/VellAction.h"
#include "core/frame/UpdatableBehaviour.h"

namespace VellPackage {

// One saved timer on the wall clock.
struct TimerEntity {
  bool isValidate = false;
  int id = 0;
  double startTime = 0;  // An OLE date; 0 stands for the moment of insertion.
  float duration = 0;    // Seconds.
  int loopCount = 0;     // Further rounds after this one.
  bool skipFlag = false;
  // On the frame clock of this run, so recomputed after every load.
  float realStartTime = 0;
  float realEndTime = 0;

  static void Describe(TypeBuilder<TimerEntity>& type);
  static TimerEntity Null() { return {}; }

  void UpdateRealTime();
  void SetLoopCount(int count) { loopCount = count; }
  void SetSkipFlag(bool flag) { skipFlag = flag; }
};

// Timers that keep running while the game is closed. The career hands its list in after loading and takes it back
// when it saves.
class Timer : public UpdatableBehaviour {
 public:
  static inline Handle<Timer> Instance;
  static inline std::vector<TimerEntity> timerEntities;

  static inline VellAction<TimerEntity> OnNewStartTimer;
  static inline VellAction<TimerEntity> OnCompleteTimer;
  // Raised every frame for a due timer with rounds left, until a listener changes or removes it.
  static inline VellAction<TimerEntity> OnInterCompleteTimer;

  static void InstallTimer();
  // For an id that is already running, `stackUp` adds a round to that timer.
  static void InsertTimer(TimerEntity timer, bool stackUp);
  static void RemoveTimer(int timerID);
  static void SkipTimer(int timerId);
  static TimerEntity GetTimerEntity(int timerId);
  // After a load. Announces the timers that still run; the others complete on the next frame.
  static void ReplayTimerEntity();

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
};

}  // namespace VellPackage
