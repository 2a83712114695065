/*
 * Tests how effect tables join, scale, list and describe their options. Tables need no game for
 * their sums and lists; only the test of texts boots one, for the names it expects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Forked.h"
#include "tests/support/TestGame.h"
#include "town/effects/EffectOptionTable.h"
#include "town/effects/UnlockCond.h"

namespace VellPackage::Tycoon {
namespace {

using enum EffectType;
using Table = EffectOptionTable;

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kEffectOptionSharesGame = test::ShareGame("EffectOptionTest");

TEST(EffectOptionTest, TablesSumScaleAndRaiseOnlyTheirGains) {
  // The two UpPow entries become one of 5, which leaves three kinds.
  const Table table({{UpPow, 3}, {UpPow, 2}, {UpCoin, 50}, {UpFan, -2}});
  EXPECT_EQ(table.GetTotalOptionMagnitide(), 3);
  // The addition raises 5 to 6 and 50 to 51 but leaves the loss of 2 alone. The scaling touches
  // all three and rounds: 3.75 to 4, 37.5 to 38 and -1.5 to -1.
  EXPECT_EQ(table + 1.f, Table({{UpPow, 6}, {UpCoin, 51}, {UpFan, -2}}));
  EXPECT_EQ(table * 0.75f, Table({{UpPow, 4}, {UpCoin, 38}, {UpFan, -1}}));
}

TEST(EffectOptionTest, ListsPutControlBeforeCharmAndLeaveOutCoins) {
  const Table table({{RecoveryCnd, 0.5f}, {UpPowExp, 3}, {UpChm, 4}, {UpCtr, 2}, {UpAgi, -1}, {UpCoin, 9}});
  // The first list takes gains only and answers an empty option past its end. The second also has
  // the loss in UpAgi, and shows UpPowExp with 0.
  const EffectOption gains[] = {{UpPowExp, 3}, {UpCtr, 2}, {UpChm, 4}, {}};
  const EffectOption changes[] = {{UpPowExp, 0}, {UpAgi, -1}, {UpCtr, 2}, {UpChm, 4}};
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(table.GetEffectOptionOf(index), gains[index]) << index;
    EXPECT_EQ(table.GetEffectStatOptionOf(index), changes[index]) << index;
  }
}

TEST(EffectOptionTest, TextsShowLevelsBeforeExperienceAndConditionInTenths) {
  test::BootGame();
  const auto text = [](const std::vector<EffectOption>& options) { return Table(options).ToString(1, ", ", -1, 1); };
  // Condition is divided by ten and rounded up, so 151 shows 16 while 150 shows 15. The experience
  // is left out beside the level of the same ability, and so is the loss in the third case.
  EXPECT_EQ(text({{RecoveryCnd, 151}, {UpPowExp, 5}, {UpPow, 1}}), "Power1, Condition16");
  EXPECT_EQ(text({{RecoveryCnd, 150}}), "Condition15");
  EXPECT_EQ(text({{UpFan, 3}, {UpAgi, -1}}), "Fans3");
  EXPECT_EQ(EffectOption(UpAgi, 1).ToString(4, -1, 1), "<sprite=\"points\" name=dex>UP");
  // A grade condition ends with its number, while a build condition names only the house.
  EXPECT_EQ((UnlockCond{UnlockCondType::HouseGrade, "hBeauty", 2}.ToString()), "Hair Salon Grade: 2");
  EXPECT_EQ((UnlockCond{UnlockCondType::BuildHouse, "hGym01", 0}.ToString()), "Build: Gym");
}

}  // namespace
}  // namespace VellPackage::Tycoon
