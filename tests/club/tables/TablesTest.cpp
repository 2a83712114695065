/*
 * Checks the names of leagues and the rules that the settings must obey. For a rule, a small
 * settings asset is made from text while the reader's checks are switched on, RunChecks() then
 * carries them out, and the captured faults are searched for the message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "engine/assets/Asset.h"
#include "engine/assets/data/DataReader.h"
#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/Forked.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kTablesSharesGame = test::ShareGame("TablesTest");

TEST(TablesTest, EveryLeagueNumberHasAName) {
  test::BootGame();
  const FaultCapture capture;
  // The numbers include high and negative ones, which must also give a name and, as the capture
  // shows, no fault.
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
  // The checks are switched on before the asset is made and run after it, and the capture stands
  // before both, so that a fault from either step is caught.
  DataReader::EnableChecks();
  const FaultCapture capture;
  Assets::Make(*Types::FindByName("PrefSoftBall"), Data::Parse("{interiorADViewRewardCount: []}", "settings"));
  DataReader::RunChecks();
  EXPECT_THAT(capture.Text(), testing::HasSubstr("interiorADViewRewardCount needs at least one mark"));
}

// The store's products are the gem packs by their places and then the packages by their ids.
TEST(TablesTest, EveryProductIsAGemPackOrAPackageAndEveryGemPackAProduct) {
  test::BootGame();
  // With two packages the store has six products: gem packs at places 0 to 3 and the packages at 4
  // and 5. Three packs leave gems04 without one, the fifth pack, number 4, meets package01, and
  // the seventh, number 6, lies past the end.
  const struct {
    int gemPacks;
    const char* fault;
  } cases[] = {
      {4, ""},
      {3, "the store's product gems04 is neither a package nor a gem pack"},
      {5, "gem pack 4 lies at the place of the package package01"},
      {7, "gem pack 6 has no store product"},
  };
  for (const auto& [gemPacks, fault] : cases) {
    DataReader::EnableChecks();
    const FaultCapture capture;
    std::string gems;
    // Builds a list of empty packs, for example "{}, {}, {}" for three, since their number is what
    // the rule looks at.
    for (int i = 0; i < gemPacks; ++i) gems += i ? ", {}" : "{}";
    Assets::Make(*Types::FindByName("PrefSoftBall"),
                 Data::Parse("{gemItem: [" + gems + "], packageItem: [{id: package01}, {id: package02}]}", "settings"));
    DataReader::RunChecks();
    // The fitting case looks for the absence of these two messages and not of all faults, so it
    // does not depend on what else such bare settings may report.
    if (*fault) {
      EXPECT_THAT(capture.Text(), testing::HasSubstr(fault)) << gemPacks;
    } else {
      EXPECT_THAT(capture.Text(), testing::Not(testing::HasSubstr("gem pack"))) << gemPacks;
      EXPECT_THAT(capture.Text(), testing::Not(testing::HasSubstr("store's product"))) << gemPacks;
    }
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
