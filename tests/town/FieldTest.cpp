/*
 * Tests the town's data without its view: which houses count as neighbours, what bonus they give
 * one another, and how the lists by uid and group follow a house through upgrades and removal. The
 * last two boot a game for the catalogue and fill a Field of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestGame.h"
#include "town/field/Field.h"

namespace VellPackage::Tycoon {
namespace {

TEST(FieldTest, HousesAreNeighboursOnlyAcrossAnEdge) {
  // An area of 1 adds the cell above in y. With ownArea 1 the house at (0, 0) also covers (0, 1),
  // which shares an edge with (1, 1).
  const struct {
    HousePos other;
    int ownArea, otherArea;
    bool near;
  } cases[] = {
      {{0, 1}, 0, 0, true}, {{-1, 0}, 0, 0, true}, {{1, 1}, 0, 0, false}, {{0, 0}, 0, 0, false},
      {{1, 1}, 1, 0, true}, {{0, 2}, 1, 1, true},  {{1, 2}, 1, 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Field::IsNearPos({0, 0}, c.other, c.ownArea, c.otherArea), c.near) << c.other.x << "," << c.other.y;
}

TEST(FieldTest, NeighboursOfAnotherKindGiveTheirBonusToHousesThatHaveOne) {
  test::BootGame();
  Field town;
  const Ref<HouseVal> gym = town.AddNewHouse("hGym01", {0, 0});
  const Ref<HouseVal> secondGym = town.AddNewHouse("hGym01", {1, 0});
  const Ref<HouseVal> park = town.AddNewHouse("hPark01", {0, 1});
  const Ref<HouseVal> dormitory = town.AddNewHouse("hLiving", {-1, 0});
  town.UpdateHouseSideBonus();
  EXPECT_EQ(gym->sideBonueEffect, park->Const()->sideHouseBonusEffect);
  EXPECT_EQ(park->sideBonueEffect, gym->Const()->sideHouseBonusEffect);
  // The second gym touches just the first one, and the same kind gives nothing.
  EXPECT_EQ(secondGym->sideBonueEffect, 0);
  EXPECT_EQ(dormitory->sideBonueEffect, 0);
}

TEST(FieldTest, AHouseKeepsItsUidAndGroupThroughUpgradesUntilItIsRemoved) {
  test::BootGame();
  Field town;
  // Taken before a gym exists, so the reference must stay valid and show later changes.
  const Field::Houses& gyms = town.GetHouseGroupList("hGym");
  const Ref<HouseVal> gym = town.AddNewHouse("hGym01", {2, 3});
  // The third call finds no higher grade and leaves the house at hGym03.
  for (int upgrades = 0; upgrades < 3; ++upgrades) town.UpgradeHouse(gym->uid);
  town.Init();
  EXPECT_EQ(gym->Const()->id, "hGym03");
  EXPECT_TRUE(gyms == Field::Houses{gym});
  EXPECT_TRUE(town.IsHouseExist("hGym", 1, true));
  EXPECT_FALSE(town.IsHouseExist("hGym", 1, false));

  town.RemoveHouse(gym->uid);
  EXPECT_TRUE(gyms.empty());
  EXPECT_FALSE(town.GetHouseVal(gym->uid));
  EXPECT_EQ(town.GetHouseNum("hGym"), 0);
}

}  // namespace
}  // namespace VellPackage::Tycoon
