#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "engine/assets/Asset.h"
#include "engine/assets/data/DataReader.h"
#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

TEST(TablesTest, EveryLeagueNumberHasAName) {
  test::BootGame();
  const FaultCapture capture;
  const struct {
    int num;
    const char* name;
  } cases[] = {
      {0, "Sandlot League"},           {3, "Regional League"}, {7, "Super City League"}, {19, "Legend Grand League"},
      {21, "Legend Village League 3"}, {-3, "City League"},    {-4, "Village League"},   {-7, "Regional League"},
  };
  for (const auto& [num, name] : cases) EXPECT_EQ(Stage::GetLeagueName(num), name) << num;
  EXPECT_THAT(capture.Faults(), testing::IsEmpty());
}

TEST(TablesTest, TheSettingsNeedAMarkForTheAdvertGauge) {
  test::BootGame();
  DataReader::EnableChecks();
  const FaultCapture capture;
  Assets::Make(*Types::FindByName("PrefSoftBall"), Data::Parse("{interiorADViewRewardCount: []}", "settings"));
  DataReader::RunChecks();
  EXPECT_THAT(capture.Text(), testing::HasSubstr("interiorADViewRewardCount needs at least one mark"));
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
