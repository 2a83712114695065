/*
 * Moves TimeTick's tick forward from the frame updates and raises the static events that other
 * town code listens to. The tick itself is stored behind TimeTick; this class holds just the time
 * at which the next one is due. AdvanceTick announces the end of a day but does not begin the
 * next, which takes a separate call to StartNewDay.
 */
#include "town/clock/TimeTickControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTick.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon {
namespace {

float TickInterval() { return PrefTycoon::Instance ? PrefTycoon::Instance->tickInterval : 0; }

int CurrentTickOfDay() { return TimeTick::GetTickOfDay(TimeTick::Tick()); }

}  // namespace

void TimeTickControl::Describe(TypeBuilder<TimeTickControl>& type) {
  using T = TimeTickControl;
  type.Base<UpdatableBehaviour>();
  type.Methods<&T::PauseTick, &T::ResumeTick, &T::StartNewDay>();
}

void TimeTickControl::PauseTick() {
  if (Instance) Instance->Pause();
  OnTimePauseEvent.Raise(true);
}

void TimeTickControl::ResumeTick() {
  if (Instance) Instance->Resume();
  OnTimePauseEvent.Raise(false);
}

void TimeTickControl::StartNewDay() {
  // With 240 ticks a day and tick 700, 220 ticks of the day have passed, so the next midnight is
  // 700 - 220 + 240 = 720.
  const int midnight = TimeTick::Tick() - CurrentTickOfDay() + PrefTycoon::Instance->tickPerDay;
  // The tick must move before OnDayStart is raised, because listeners such as DayMatControl read
  // it to find the new hour.
  TimeTick::SetTick(midnight + PrefTycoon::Instance->dayStartTick);
  if (Instance) Instance->IntoDay();
  OnDayStart.Raise();
}

void TimeTickControl::OnCreated() { Instance = this; }

void TimeTickControl::DoOnEnable() {
  nextUpdateTime = Time::Now() + TickInterval();
  Pause();
}

void TimeTickControl::OnUpdate(float, float, float currentTime, float) {
  if (currentTime <= nextUpdateTime) return;
  // Counted from this frame, so that a long frame is not made up with a burst of ticks.
  nextUpdateTime = currentTime + TickInterval();
  // The next due time is already set, so a tick held back by the flag is dropped and not made up
  // later.
  if (TutorialManager::Instance()->GetFlag("disableTimeTick") > 0) return;
  AdvanceTick();
}

void TimeTickControl::AdvanceTick() {
  TimeTick::SetTick(TimeTick::Tick() + 1);
  OnTickChange.Raise(TimeTick::Tick());
  // Each test reads the tick anew, since a listener may have moved it.
  if (CurrentTickOfDay() == PrefTycoon::Instance->dayNoonTick) OnDayNoon.Raise();
  // Compares with >= so that a tick moved beyond the end by a listener still closes the day.
  if (CurrentTickOfDay() >= PrefTycoon::Instance->dayEndTick) {
    OnDayEnd.Raise();
    IntoNight();
  }
}

}  // namespace VellPackage::Tycoon
