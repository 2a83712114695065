/*
 * Makes one faulty data row at a time and expects the data checks to report it. The checks are
 * switched on after the boot and before the first row is made, and are run again after each row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Prelude.h"
#include "engine/assets/Asset.h"
#include "engine/assets/data/DataReader.h"
#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

TEST(CatalogueCheckTest, ReportsRowsThatBreakWhatTheCodeReliesOn) {
  test::BootGame();
  DataReader::EnableChecks();
  // A finding is only a part of the captured text, so a row may break other rules too without
  // failing its case. Some rows sit right on a limit: the pin's two prices are both 5, and equal
  // prices must be reported.
  const struct {
    const char *type, *row, *finding;
  } cases[] = {
      {"House", "{id: hHut01}", "at least one effect"},
      {"House", "{id: hHut01, upgradedHouse: hTrack02}", "keep the house's area"},
      {"House", "{id: hGiftBarn01}", "reads as one of hGift"},
      {"House", "{id: hHut01, interiorSceneName: gym}", "both its scene and its event"},
      {"House", "{id: hHut01, unlockCond: [[BuildHouse, hCastle]]}", "unknown house \"hCastle\""},
      {"ItemPurchasable", "{id: cape, type: Top}", "class does not suit"},
      {"ItemCloth", "{id: kilt, type: Bottom}", "must name shoes"},
      {"ItemCloth", "{id: cape, type: Top, tier: 1, effect: [[UpPowExp, 5]]}", "may only raise abilities"},
      {"ItemCloth", "{id: cape, type: Top, colorValue: {randomColorGroup: plaid}}", "unknown colour group"},
      {"ItemGift", "{id: pin, type: Gift, minSellPrice: 5, maxSellPrice: 5}", "below maxSellPrice"},
      {"Sponsor", "{id: mixed, wantData: [[FanNum, 1, 1], [Rank, 1, 1]]}", "same kind of demand"},
      {"TrainingMachine", "{id: odd, buildCost: [[Point, 1]]}", "one entry per grade"},
  };
  for (const auto& [type, row, finding] : cases) {
    // Set up before the row is made, so faults from making it are caught as well. A new capture
    // for each row starts without the text of the row before.
    const FaultCapture capture;
    Assets::Make(*Types::FindByName(type), Data::Parse(row, "row"));
    DataReader::RunChecks();
    EXPECT_THAT(capture.Text(), testing::HasSubstr(finding)) << row;
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor
