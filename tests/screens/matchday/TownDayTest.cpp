#include <gtest/gtest.h>

#include "club/season/RestAdvice.h"
#include "engine/scene/timing/Time.h"
#include "tests/drive/Session.h"
#include "tests/drive/career/Career.h"
#include "tests/support/TestGame.h"
#include "town/clock/TimeTick.h"

namespace drive::Career {
namespace {

constexpr int kPointsPerPercent = 10;

int MeanCondition() {
  int sum = 0;
  for (const Ref<Player>& player : MyTeam().allPlayer) sum += player->stats->currentCondition;
  return sum / static_cast<int>(MyTeam().allPlayer.size());
}

// From the next morning to the one after, with everyone's condition at the start, in the town with its walkers.
int ConditionAfterADayInTown(int start) {
  constexpr float kFaster = 4, kPatience = 100;
  test::Play("run-days 1");
  test::Play("condition " + std::to_string(start));
  const int day = TimeTick::GetDay(TimeTick::Tick());
  Time::SetScale(kFaster);
  const bool isOver = Session::RunUntil([&] { return TimeTick::GetDay(TimeTick::Tick()) != day; }, kPatience);
  Time::SetScale(1);
  EXPECT_TRUE(isOver);
  return MeanCondition();
}

// What the tiredness question says of a player left in town, for each training intensity: he rests while he is below
// the figure it gives, never faster than in the dormitory, and above it he goes out to the houses.
TEST(TownDayTest, APlayerLeftInTownRestsOnlyBelowTheTipsFigure) {
  test::BootGame("start");
  test::Play("career\nfill-town\nenter-town");
  for (const int intensity : {1, 2}) {
    UserData::Instance->trainingHardMode = intensity;
    const RestAdvice advice = GetRestAdvice();
    const int below = (advice.townRestsBelowPercent - advice.gameCostPercent) * kPointsPerPercent;
    const int rested = ConditionAfterADayInTown(below) - below;
    EXPECT_GT(rested, advice.gameCostPercent * kPointsPerPercent / 2) << "intensity " << intensity;
    EXPECT_LE(rested, advice.dormitoryDayPercent * kPointsPerPercent) << "intensity " << intensity;
    const int above = (advice.townRestsBelowPercent + advice.gameCostPercent / 2) * kPointsPerPercent;
    EXPECT_LE(ConditionAfterADayInTown(above) - above, advice.gameCostPercent * kPointsPerPercent / 4)
        << "intensity " << intensity;
  }
}

}  // namespace
}  // namespace drive::Career
