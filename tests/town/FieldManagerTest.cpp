/*
 * Checks building, moving, upgrading, removing and expanding through FieldManager, comparing the
 * saved data with the nodes under houseAnchor. The fixture's clubhouse and dormitory already take
 * (0, 0) and (0, 1), so free cells and child counts are reckoned from those two.
 */
#include "screens/building/FieldMenus.h"
#include "tests/town/TownFixture.h"

namespace drive::Career {
namespace {

using FieldManagerTest = TownFixture;

TEST_F(FieldManagerTest, HousesNeedAllTheirCellsFree) {
  const Ref<HouseVal> track = Build("hTrack01", {-1, 0});
  ASSERT_TRUE(track);
  // The first three places lie outside the town, (0, 0) holds the clubhouse, and (-1, 1) is the
  // second cell of the track.
  for (const HousePos taken : {HousePos{0, 3}, {2, 0}, {0, -1}, {0, 0}, {-1, 1}}) EXPECT_FALSE(Build("hGym01", taken));
  EXPECT_FALSE(Build("hTrack01", {1, 2}));

  EXPECT_FALSE(Town().MoveHouse(track, {-1, 2}));
  // The new place overlaps the track's own old cell, which must not block the move.
  EXPECT_TRUE(Town().MoveHouse(track, {-1, 1}));
  EXPECT_EQ(Town().houseAnchor->Child(2)->WorldPosition(), Town().GetHouseWorldPos(HousePos{-1, 1}));

  std::vector<HousePos> cells;
  Town().GetNoHouseAllPosition(cells, track->Const(), nullptr);
  EXPECT_THAT(cells, ElementsAre(HousePos{1, 0}, HousePos{1, 1}));
  // Passing the track frees its own cells, so (-1, 0) joins the list. Its present place, (-1, 1),
  // is still left out.
  Town().GetNoHouseAllPosition(cells, track->Const(), track);
  EXPECT_THAT(cells, ElementsAre(HousePos{-1, 0}, HousePos{1, 0}, HousePos{1, 1}));
}

TEST_F(FieldManagerTest, TheBonusesShownAreThoseThatBuildingGives) {
  const Ref<HouseVal> park = Build("hPark01", {1, 0});
  Build("hGym01", {1, 2});
  const float parkBefore = park->sideBonueEffect;
  std::vector<int> bonus;
  // The preview is taken before the gym is built, so it can be compared with what building really
  // changes.
  Town().GetAroundHousePosition(House::Find("hGym01"), {1, 1}, bonus, nullptr);

  const Ref<HouseVal> gym = Build("hGym01", {1, 1});
  // Guards against a comparison of zeros, which would prove nothing.
  ASSERT_GT(gym->sideBonueEffect, 0);
  // Itself, the dormitory (which takes no part in bonuses), the park, and the other gym.
  EXPECT_THAT(bonus, ElementsAre(gym->sideBonueEffect, 0, park->sideBonueEffect - parkBefore, 0));
}

TEST_F(FieldManagerTest, WorkersKeepTheirJobThroughAnUpgradeButNotARemoval) {
  const Ref<HouseVal> stand = Build("hBurger01", {1, 0});
  const Ref<Player> worker = MyTeam().allPlayer.front();
  stand->arbeitPlayer.AddPlayer(worker);
  // The job is recorded on both sides, in the house's worker list and on the player, so both are
  // set here.
  worker->arbeitHouseID = stand->uid;

  ASSERT_TRUE(Town().UpgradeHouse(stand, false));
  EXPECT_EQ(worker->arbeitHouseID, stand->uid);
  // Clubhouse, dormitory and stand: the upgraded stand takes the place of the old node and adds
  // none.
  EXPECT_EQ(Town().houseAnchor->ChildCount(), 3);
  ASSERT_TRUE(Town().RemoveHouse(stand->uid, true, false));
  EXPECT_EQ(worker->arbeitHouseID, 0);
  EXPECT_EQ(Town().houseAnchor->ChildCount(), 2);
}

TEST_F(FieldManagerTest, AnExpansionIsPaidForAndSaved) {
  MenuFieldHouseFollow& menu = *MenuFieldHouseFollow::Instance;
  const Rect before = Town().fieldSizeRect;
  const int64_t price = 3 * Settings().expandCostPerExecute.at(4)._cost;
  Saved().coin.SetValue(price);
  menu.OnButtonExpand(FieldManager::kRight);
  GameCoreState::isModified = false;

  // One coin short, so the size must stay as it was.
  Saved().coin.SetValue(price - 1);
  menu.ActionExpand();
  EXPECT_EQ(Field::Instance->fieldSize, (FieldSize{1, 1, 2}));

  Saved().coin.SetValue(price);
  menu.ActionExpand();
  // The second number counts the columns to the right. Only the right edge of the rectangle moves,
  // by one tile width.
  EXPECT_EQ(Field::Instance->fieldSize, (FieldSize{1, 2, 2}));
  EXPECT_EQ(Saved().coin.Value(), 0);
  EXPECT_TRUE(GameCoreState::isModified);
  EXPECT_NEAR(Town().fieldSizeRect.min.x, before.min.x, 0.001f);
  EXPECT_NEAR(Town().fieldSizeRect.max.x, before.max.x + Town().fieldTileSize.tileWidth, 0.001f);
}

}  // namespace
}  // namespace drive::Career
