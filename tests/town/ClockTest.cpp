/*
 * Tests how the town's clock advances, fires its events, reads its calendar and drives the
 * daylight. The fixture changes the shared settings and points TimeTick at a store of its own, and
 * the tests then call the clock's update directly or run frames of the game. ClockSettingsTest
 * leaves the shared settings alone and makes its own from the shipped file with changed text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "tests/support/TestGame.h"
#include "town/PrefTycoon.h"
#include "town/clock/DayMatControl.h"
#include "town/clock/TimeTick.h"
#include "town/clock/TimeTickControl.h"

namespace VellPackage::Tycoon {
namespace {

// Holds the tick for TimeTick, which reads and moves it through the reference that Tick() gives.
class TickStore : public Object, public ITimeTick {
 public:
  ObservableInt& Tick() override { return tick; }
  ObservableInt tick;
};

// Skips the night as the game's clock does, and notes its hooks among the events.
class NotingClock : public TimeTickControl {
 public:
  // The day follows at once, so the ticks from 132 to the next start at 180 are never counted one
  // by one.
  void IntoNight() override { StartNewDay(); }
  void IntoDay() override { Note("intoDay"); }
  // Stamps the event with the tick at that moment, so that a comparison covers both order and
  // time.
  void Note(const std::string& event) { events.push_back(event + " " + std::to_string(TimeTick::Tick())); }

  std::vector<std::string> events;
};

// A day of 144 ticks that runs from 36 over noon at 72 to 132, with no career listening.
class ClockTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame();
    // The instance is handed out as const, and the cast lets the test set its own day.
    settings = const_cast<PrefTycoon*>(&*PrefTycoon::Instance);
    settings->minutePerTick = 10;
    settings->dayStartTick = 36;
    settings->dayNoonTick = 72;
    settings->dayEndTick = 132;
    settings->tickInterval = 0.5f;
    // Must follow the changes, because it derives the lengths from them: 10 minutes a tick give 6
    // ticks an hour and 144 a day.
    settings->Init();
    TimeTick::Init(&store);
    // Needs the store set just before. Tick 36 is 6:00, as 36 / 6 = 6.
    TimeTick::SetTick(36);
    TimeTickControl::OnTickChange.RemoveAllListener();
    TimeTickControl::OnDayNoon.RemoveAllListener();
    TimeTickControl::OnDayStart.RemoveAllListener();
    clock = Node::Create("clock")->AddComponent<NotingClock>();
  }

  PrefTycoon* settings = nullptr;
  TickStore store;
  Handle<NotingClock> clock;
};

TEST_F(ClockTest, RunsAYearWithItsEventsInOrder) {
  TimeTickControl::OnTickChange.AddListener(&store, [&](int) { clock->Note("tick"); });
  TimeTickControl::OnDayNoon.AddListener(&store, [&] { clock->Note("noon"); });
  TimeTickControl::OnDayEnd.AddListener(&store, [&] { clock->Note("end"); });
  TimeTickControl::OnDayStart.AddListener(&store, [&] { clock->Note("start"); });

  float now = 0;
  // A year is 12 months of 30 days, so 360 days.
  for (int day = 0; day < 360; ++day) {
    const auto at = [&](const std::string& event, int tick) { return event + " " + std::to_string(day * 144 + tick); };
    std::vector<std::string> expected;
    for (int tick = 37; tick <= 132; ++tick) {
      // Time moves on by 1 a call, twice the interval of 0.5, and yet each call must bring a
      // single tick. The first one leaves 36, so the day's list begins at 37.
      clock->OnUpdate(0, 0, now += 1, 0);
      expected.push_back(at("tick", tick));
      if (tick == 72) expected.push_back(at("noon", tick));
    }
    // The next day starts at 144 + 36 = 180, counted from the start of this one.
    expected.insert(expected.end(), {at("end", 132), at("intoDay", 180), at("start", 180)});
    // Empties the list for the next day. The assertion ends the test at the first wrong day, as
    // the later ones would only repeat the failure.
    ASSERT_EQ(std::exchange(clock->events, {}), expected);
  }
  // The last start is at 359 * 144 + 180 = 51876, which is one year of 51840 ticks and 36 more.
  EXPECT_EQ(TimeTick::GetTimeString(TimeTick::Tick()), "1mo 1d 6:00 2y");
}

TEST_F(ClockTest, TicksOnlyWhileResumedAndNeverMakesUpForLostTime) {
  test::RunSeconds(3);
  EXPECT_EQ(TimeTick::Tick(), 36);
  TimeTickControl::ResumeTick();
  // Five frames are about 0.08 s, less than an interval, yet one tick comes at once. The 3 s spent
  // paused would have held six.
  test::RunFrames(5);
  EXPECT_EQ(TimeTick::Tick(), 37);
  // Holds two whole intervals of 0.5 s, which takes 37 to 39.
  test::RunSeconds(1.2f);
  EXPECT_EQ(TimeTick::Tick(), 39);
  TimeTickControl::PauseTick();
  test::RunSeconds(3);
  EXPECT_EQ(TimeTick::Tick(), 39);
}

TEST_F(ClockTest, ReadsTheCalendarAlsoWithoutWholeTicksInAnHour) {
  // Months, days and years count from 1, so two full years read as 3y. Tick 143 of a day is 23:50
  // and reads 23:00, because only the hour is shown.
  EXPECT_EQ(TimeTick::GetTimeString(2 * 51840 + 11 * 4320 + 29 * 144 + 143), "12mo 30d 23:00 3y");
  settings->minutePerTick = 90;
  // An hour of 60 minutes holds no whole tick of 90, so every length becomes 0 and the text must
  // come without a division by it.
  settings->Init();
  EXPECT_EQ(TimeTick::GetTimeString(5000), "1mo 1d 0:00 1y");
}

// The lengths come from minutePerTick alone, over whatever the settings say of them; the start refuses only a clock
// whose hour has no tick. A day that then misses the hours when events fall is for the data check to report.
TEST(ClockSettingsTest, DeriveTheCalendarAndRefuseOnlyAnHourWithoutTicks) {
  test::BootGame();
  const std::string shipped = *DataFiles::ReadBytes("Pref/PrefTycoon.yaml");
  // With 7 minutes an hour has 60 / 7 = 8 whole ticks, which gives 8 * 24 = 192 a day, 1344 a
  // week, 5760 a month and 69120 a year. The first row names two lengths of its own, and both must
  // be overruled.
  const struct {
    const char* minutes;
    const char* given;  // lengths that the settings name
    int hour, day, week, month, year;
    bool isRefused, isDayAmiss;
  } cases[] = {
      {"10", "tickPerYear: 5, tickPerHour: 0", 6, 144, 1008, 4320, 51840, false, false},
      {"7", "", 8, 192, 1344, 5760, 69120, false, true},
      {"0", "", 0, 0, 0, 0, 0, true, true},
      {"90", "", 0, 0, 0, 0, 0, true, true},
  };
  for (const auto& [minutes, given, hour, day, week, month, year, isRefused, isDayAmiss] : cases) {
    // Relies on the shipped file having exactly the text "minutePerTick: 10"; with other text
    // there, nothing would be replaced.
    std::string text = ReplaceAll(shipped, "minutePerTick: 10", std::string("minutePerTick: ") + minutes);
    // Appends the given lengths as lines indented by two spaces, one for each, to continue the
    // mapping at the file's end.
    if (*given) text += std::string("  ") + ReplaceAll(given, ", ", "\n  ") + "\n";
    const auto* clock = static_cast<const PrefTycoon*>(
        Assets::Make(TypeOf<PrefTycoon>(), *Data::Parse(text, "settings").Find("PrefTycoon")));
    EXPECT_EQ((std::vector{clock->tickPerHour, clock->tickPerDay, clock->tickPerWeek, clock->tickPerMonth,
                           clock->tickPerYear}),
              (std::vector{hour, day, week, month, year}))
        << minutes;
    {
      // The inner block ends this capture before the next begins, so each check answers for its
      // own faults only.
      const FaultCapture capture;
      clock->CheckCalendar();
      EXPECT_EQ(capture.Faults().empty(), !isRefused) << minutes << ": " << capture.Text();
    }
    const FaultCapture capture;
    clock->CheckDay();
    EXPECT_EQ(capture.Faults().empty(), !isDayAmiss) << minutes << ": " << capture.Text();
  }
}

TEST_F(ClockTest, DaylightFadesAtItsHourAndJumpsBackAtDawn) {
  const Material ground;
  const Handle<Node> node = Node::Create("daylight");
  // Kept inactive until the materials and hours are filled in, so the component first becomes
  // active with its full setup.
  node->SetActive(false);
  const Handle<DayMatControl> daylight = node->AddComponent<DayMatControl>();
  daylight->dayMat.resize(1);
  daylight->dayMat[0].targetMat = &ground;
  // The colour of the hour multiplies this one: red is 0.8 * 1 by day and 0.8 * 0.5 = 0.4 from
  // 18:00.
  daylight->dayMat[0].originalColor = {0.8f, 1, 1, 1};
  daylight->timeToColor = {{7, Color::White()}, {18, {0.5f, 0.5f, 1, 1}}};
  daylight->transitionDuration = 2;
  node->SetActive(true);
  test::RunFrames(2);
  EXPECT_FLOAT_EQ(ground.color.r, 0.8f);

  // Six ticks an hour make this 18:00. The fade takes 2 s, so after 1 s red is halfway from 0.8 to
  // 0.4, and after 2.5 s it has arrived.
  TimeTick::SetTick(18 * 6);
  test::RunSeconds(1);
  EXPECT_NEAR(ground.color.r, 0.6f, 0.02f);
  test::RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(ground.color.r, 0.4f);

  // Two frames are far too short for a fade, so the full 0.8 shows that the morning colour is set
  // at once.
  TimeTickControl::StartNewDay();
  test::RunFrames(2);
  EXPECT_FLOAT_EQ(ground.color.r, 0.8f);
}

}  // namespace
}  // namespace VellPackage::Tycoon
