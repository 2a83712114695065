/*
 * Checks timers from their start to their completion, and the count of days that have passed.
 * Listeners record the ids of started and completed timers, so a test can tell which events came,
 * in what order and how often. Running seconds stands for play, while moving WallClock stands for
 * time away from the game.
 */
#include "core/timers/Timer.h"

#include <gmock/gmock.h>

#include "core/timers/DayPass.h"
#include "engine/base/clock/WallClock.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

using testing::ElementsAre;

class TimerTest : public testing::Test, public Object {
 protected:
  void SetUp() override {
    test::BootGame();
    Timer::InstallTimer();
    Timer::OnNewStartTimer.AddListener(this, [this](TimerEntity timer) { started.push_back(timer.id); });
    Timer::OnCompleteTimer.AddListener(this, [this](TimerEntity timer) { completed.push_back(timer.id); });
  }
  static void Insert(int id, float seconds, bool stackUp = false) {
    Timer::InsertTimer({.isValidate = true, .id = id, .duration = seconds}, stackUp);
  }

  std::vector<int> started, completed;
};

TEST_F(TimerTest, CompletesOnceWhenDueOrSkipped) {
  Insert(1, 2);
  Insert(2, 100);
  Timer::SkipTimer(2);
  // The skipped timer completes long before its 100 seconds, while timer 1 still lacks 0.1 of its
  // 2 seconds.
  test::RunSeconds(1.9f);
  EXPECT_THAT(completed, ElementsAre(2));
  test::RunSeconds(1);
  EXPECT_THAT(completed, ElementsAre(2, 1));
  EXPECT_FALSE(Timer::GetTimerEntity(1).isValidate);
}

TEST_F(TimerTest, StackingAddsARoundWithoutAnEvent) {
  Insert(1, 5);
  Insert(1, 5);
  Insert(1, 5, true);
  // The plain repeat changes nothing; the one with stackUp adds the round. Neither raises a second
  // start event.
  EXPECT_EQ(Timer::GetTimerEntity(1).loopCount, 1);
  EXPECT_THAT(started, ElementsAre(1));
}

TEST_F(TimerTest, TimeWithTheGameClosedCounts) {
  Insert(1, 30);
  Insert(2, 7200);
  // Inserting has already raised start events, which would hide those of the replay.
  started.clear();
  WallClock::Advance(TimeSpan::FromSeconds(3600));
  Timer::ReplayTimerEntity();
  test::RunFrames();
  // After an hour away the timer of 30 seconds is over, while the one of 7200 has 3600 left and is
  // started again.
  EXPECT_THAT(started, ElementsAre(2));
  EXPECT_THAT(completed, ElementsAre(1));
}

TEST_F(TimerTest, AListenerMayRemoveTimers) {
  for (const int id : {1, 2, 3}) Insert(id, 0);
  // All three timers are due at once. The first completion, that of 3, clears the list in the
  // middle of the pass, so 1 and 2 must no longer complete.
  Timer::OnCompleteTimer.AddListener(this, [](TimerEntity) { Timer::timerEntities.clear(); });
  test::RunFrames(2);
  EXPECT_THAT(completed, ElementsAre(3));
}

TEST(DayPassTest, CountsCalendarDays) {
  struct Store : Object, IDayPass {
    ObservableDouble& RecentDate() override { return date; }
    ObservableDouble date{DateTime::FromCalendar(2030, 3, 1, 23, 59).ToOleDate()};
  } store;
  std::vector<int> days;
  DayPass::Init(&store);
  DayPass::OnDayPass.AddListener(&store, [&](int passed) { days.push_back(passed); });
  WallClock::Set(DateTime::FromCalendar(2030, 3, 3, 0, 1));
  EXPECT_TRUE(DayPass::CheckAndUpdateDayPass());
  EXPECT_FALSE(DayPass::CheckAndUpdateDayPass());
  // Little more than 24 hours lie between the two times, but two midnights do, and midnights are
  // what counts. The first check stores the new date, so the second finds nothing passed.
  EXPECT_THAT(days, ElementsAre(2));
}

}  // namespace
}  // namespace VellPackage
