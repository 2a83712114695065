/*
 * Keeps one static list of wall-clock timers and reports their progress through static events.
 * Inserting or replaying a timer converts its wall-clock start to the frame clock, and the update
 * of each frame compares that converted end with the current time. A due timer with rounds left is
 * announced and stays listed, while one without is announced and then removed. Listeners may
 * change the list during an event, so events are raised with copies.
 */
#include "core/timers/Timer.h"

#include <algorithm>

#include "engine/base/clock/WallClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Lasting.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage {
namespace {

TimerEntity* Find(int id) {
  const auto found = std::ranges::find(Timer::timerEntities, id, &TimerEntity::id);
  return found == Timer::timerEntities.end() ? nullptr : &*found;
}

}  // namespace

void TimerEntity::Describe(TypeBuilder<TimerEntity>& type) {
  using T = TimerEntity;
  type.Fields<&T::isValidate, &T::id, &T::startTime, &T::duration, &T::loopCount, &T::skipFlag, &T::realStartTime,
              &T::realEndTime>();
}

void TimerEntity::UpdateRealTime() {
  const DateTime now = WallClock::Now();
  if (startTime == 0) startTime = now.ToOleDate();
  // With RealNow at 10, a timer that started 40 seconds ago gets -30; a duration of 60 then ends
  // it at 30, so 20 seconds remain.
  realStartTime = Time::RealNow() + static_cast<float>((DateTime::FromOleDate(startTime) - now).TotalSeconds());
  realEndTime = realStartTime + duration;
}

void Timer::InstallTimer() { Instance = Lasting<Timer>("[Timer]"); }

void Timer::InsertTimer(TimerEntity timer, bool stackUp) {
  if (TimerEntity* running = Find(timer.id)) {
    // A negative count is left alone; OnUpdate reads it as rounds left, so such a timer is not
    // completed there.
    if (stackUp && running->loopCount >= 0) running->SetLoopCount(running->loopCount + 1);
    return;
  }
  timer.UpdateRealTime();
  timerEntities.push_back(timer);
  OnNewStartTimer.Raise(timer);
}

void Timer::RemoveTimer(int timerID) {
  std::erase_if(timerEntities, [timerID](const TimerEntity& timer) { return timer.id == timerID; });
}

void Timer::SkipTimer(int timerId) {
  if (TimerEntity* timer = Find(timerId)) timer->SetSkipFlag(true);
}

TimerEntity Timer::GetTimerEntity(int timerId) {
  const TimerEntity* timer = Find(timerId);
  return timer ? *timer : TimerEntity::Null();
}

void Timer::ReplayTimerEntity() {
  for (TimerEntity& timer : timerEntities) timer.UpdateRealTime();
  // A copy, since listeners may change the list.
  for (const TimerEntity& timer : std::vector(timerEntities)) {
    if (timer.realEndTime > Time::RealNow()) OnNewStartTimer.Raise(timer);
  }
}

void Timer::OnUpdate(float, float, float, float currentRealTime) {
  // Going backwards, removing the current entry shifts only entries that were already visited.
  for (size_t i = timerEntities.size(); i-- > 0;) {
    if (i >= timerEntities.size()) continue;  // A listener removed timers.
    const TimerEntity timer = timerEntities[i];
    if (!timer.skipFlag && timer.realEndTime >= currentRealTime) continue;
    if (timer.loopCount != 0) {
      OnInterCompleteTimer.Raise(timer);
    } else {
      OnCompleteTimer.Raise(timer);
      RemoveTimer(timer.id);
    }
  }
}

}  // namespace VellPackage
