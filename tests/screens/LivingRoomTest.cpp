/*
 * Furnishes the club's living room and checks walking paths, tickets, the camera and who occupies
 * which piece. A piece is first a preview, held in MenuLivingRoom::selectedItemTrans, and joins
 * the room's itemData when it is bought. Walkers and pieces meet through FieldActionPoint: a
 * walker in action uses the point whose uid is its destinationID. The tests mix scripted taps with
 * direct calls, and let game time pass where a result is not immediate.
 */
#include <gtest/gtest.h>

#include "core/fsm/FsmEntity.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/templates/Scenes.h"
#include "people/actions/FieldActionPoint.h"
#include "screens/living/FurnitureMenus.h"
#include "screens/living/MenuLivingRoom.h"
#include "screens/living/UIFurnitureMoveHandle.h"
#include "tests/drive/career/Crowd.h"
#include "tests/support/TestGame.h"
#include "town/camera/FieldCamControl.h"
#include "town/interior/Interior.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace drive::Career {
namespace {

using test::Play;
using test::RunSeconds;

class LivingRoomTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    Play("career\nenter-town\nvisit-with-club hLiving\ntap livingBuild");
  }

  // Leaves the piece as a preview in the install state; buying it or going back is up to the
  // caller.
  static void Preview(const InteriorItem* row) {
    MenuLivingRoom::MakePreviewInteriorItem(row);
    FsmEntity::SendEvent("INSTALL");
  }
  // The place counts as walkable if the surface has a point within 0.15 of it.
  static bool IsWalkable(Vec3 place) { return NavSurface::Sample(place, 0.15f).has_value(); }
};

TEST_F(LivingRoomTest, EveryPieceIsWalkedRoundAndCanBeUsedOnceItIsPutDown) {
  const Vec3 door = PeopleManager::Instance->startPoints.at(0)->WorldBounds().Center();
  // New floor pieces appear here, so this spot shows whether a piece blocks the floor.
  const Vec3 middle = InteriorManager::Instance->floorSpawnPoint->WorldPosition();
  // Enough tickets for the purchases of the whole loop.
  Play("interior-tickets 99");
  for (const InteriorItem* row : InteriorItem::list) {
    if (row->type != InteriorItemType::OnFloor) continue;
    SCOPED_TRACE(row->id);
    Preview(row);
    const auto points = MenuLivingRoom::selectedItemTrans->GetComponentsInChildren<FieldActionPoint>();
    RunSeconds(0.6f);
    EXPECT_TRUE(IsWalkable(middle));
    // While it is only a preview, a piece must neither block the floor nor offer its action
    // points.
    EXPECT_TRUE(std::ranges::all_of(points, [](auto point) { return point->isSuspended; }));

    MenuLivingRoomPreview::Instance->OnButtonBuy();
    RunSeconds(0.6f);
    EXPECT_FALSE(IsWalkable(middle));
    for (const Handle<FieldActionPoint> point : points) {
      EXPECT_FALSE(point->isSuspended);
      const Vec3 goal = point->EntrancePoint()->WorldPosition();
      // The last corner of the path is where a walker from the door would end up. If the piece cut
      // off its own entrance, the path would stop further away than 0.3.
      EXPECT_LT(glm::distance(NavSurface::Current()->Mesh().FindPath(door, goal).corners.back(), goal), 0.3f);
    }
    // Takes the piece just bought out again, so that the next one finds the middle free.
    MenuLivingRoom::SelectPlacedItem(MenuLivingRoom::Room()->itemData.back());
    MenuLivingRoomMove::Instance->OnButtonRemove();
  }
}

TEST_F(LivingRoomTest, ALiftedBedWakesItsSleeper) {
  const Ref<InteriorItemVal> bed = MenuLivingRoom::Room()->itemData.front();
  const auto point = MenuLivingRoom::GetInteriorItemTrans(bed)->GetComponentInChildren<FieldActionPoint>();
  const auto isSleeping = [uid = point->uid](Handle<PeopleEntityControl> walker) {
    return walker->people->isInAction && walker->people->destinationID == uid;
  };
  // Makes sure that somebody is asleep, as the check after the lift would otherwise prove nothing.
  // No time passes between lift and check, so the lift itself must wake the sleeper.
  ASSERT_TRUE(std::ranges::any_of(PeopleManager::Instance->Walkers(), isSleeping));
  MenuLivingRoom::SelectPlacedItem(bed);
  EXPECT_FALSE(std::ranges::any_of(PeopleManager::Instance->Walkers(), isSleeping));
}

TEST_F(LivingRoomTest, ATutorialTakesATicketButNeedsNone) {
  Play("flag showTour 0");
  ASSERT_TRUE(TutorialManager::Instance()->CheckAndStartTutorial("showTour"));
  const Ref<Interior> room = MenuLivingRoom::Room();
  // With no ticket the purchase still succeeds and the number stays at 0 instead of going
  // negative. With three, one is taken.
  for (const auto& [before, after] : {std::pair{0, 0}, {3, 2}}) {
    const size_t pieces = room->itemData.size();
    room->interiorTicket = before;
    Preview(InteriorItem::Find("chair1"));
    MenuLivingRoomPreview::Instance->OnButtonBuy();
    EXPECT_EQ(room->itemData.size(), pieces + 1);
    EXPECT_EQ(room->interiorTicket, after);
  }
}

TEST_F(LivingRoomTest, ANewLampLandsOnATableUnderTheSpawnPoint) {
  const auto spawnHeight = [] {
    Preview(InteriorItem::Find("lamp1"));
    const float height = MenuLivingRoom::selectedItemTrans->WorldPosition().y;
    // Drops the preview again, so that the second measurement is not affected by the first lamp.
    Play("back");
    return height;
  };
  EXPECT_NEAR(spawnHeight(), 0, 0.01);
  // Puts a table under the spawn point. The next lamp must start at the height of its top, 0.71,
  // and no longer on the floor.
  Play("pick-furniture table5\ntap previewInstall");
  EXPECT_NEAR(spawnHeight(), 0.71, 0.01);
}

TEST_F(LivingRoomTest, TheCameraIsFreedAfterALostDragAndAfterTheClosingTap) {
  Play("pick-furniture chair1");
  // Begins a drag that never gets an end event. The camera is still locked after 0.4 s and must
  // have come free by itself after 0.6 s.
  Scenes::FindComponent<UIFurnitureMoveHandle>()->OnBeginDrag({});
  RunSeconds(0.4f);
  EXPECT_FALSE(FieldCamControl::isEnable);
  RunSeconds(0.2f);
  EXPECT_TRUE(FieldCamControl::isEnable);
  Play("tap previewCancel");
  EXPECT_TRUE(FieldCamControl::isEnable);
}

// Each seat of the sofa holds one figure, however a second walker comes to it.
TEST(SofaTest, ASeatHoldsOneFigure) {
  test::BootGame("start");
  Play("career\ncondition 1000\nenter-town\nvisit-with-club hLiving");
  PeopleManager& crowd = *PeopleManager::Instance;
  const auto& pieces = MenuLivingRoom::Room()->itemData;
  const auto sofa = *std::ranges::find(pieces, "sofa1", [](const auto& piece) { return piece->interiorId; });
  const Handle<FieldActionPoint> seat =
      MenuLivingRoom::GetInteriorItemTrans(sofa)->GetComponentInChildren<FieldActionPoint>();
  // A long action keeps the sitter from getting up while the seat is being examined.
  seat->actionTime = 100;
  // Counts by what the walkers are doing and not by the seat's own mark, because the second case
  // makes the two disagree.
  const auto walkersOnSeat = [&] {
    return std::ranges::count_if(crowd.Walkers(), [&](Handle<PeopleEntityControl> walker) {
      return walker->people->isInAction && walker->people->destinationID == seat->uid;
    });
  };
  const struct {
    const char* how;
    bool markLost;
  } cases[] = {
      {"placed there as the room opens", false},
      {"after the seat's mark was lost under its sitter", true},
  };
  for (const auto& [how, markLost] : cases) {
    SCOPED_TRACE(how);
    // In the second round too, somebody first has to sit down again on the seat released at the
    // end of the first.
    ASSERT_TRUE(test::RunUntil([&] { return walkersOnSeat() == 1; }, 60));
    const auto walkers = crowd.Walkers();
    const Handle<PeopleEntityControl> sitter = *std::ranges::find_if(
        walkers, [&](auto walker) { return walker->people->isInAction && walker->people->destinationID == seat->uid; });
    // Must be a different walker who is not in an action, so that nothing but the occupied seat
    // keeps them from sitting down.
    const Handle<PeopleEntityControl> other =
        *std::ranges::find_if(walkers, [&](auto walker) { return walker != sitter && !walker->people->isInAction; });
    // In the second case the seat loses its mark while the sitter stays on it, and is then marked
    // for the other walker. The mark alone would let the other sit down, yet the count must stay
    // at one.
    if (markLost) seat->Release();
    other->people->destinationID = seat->uid;
    if (markLost) seat->MarkOwned(other->people->uid);
    crowd.PeopleToDestAction(other);
    EXPECT_EQ(walkersOnSeat(), 1);
    // The sitter frees the seat as they get up, unless it has been kept for the other meanwhile.
    sitter->SendEvent("ACTION_END");
    // Zero shows that the one figure counted before was the sitter, and that the other has not
    // taken the seat.
    EXPECT_EQ(walkersOnSeat(), 0);
    // Getting up frees the seat only if the mark is still the sitter's. When it names the other
    // walker it must survive.
    EXPECT_EQ(seat->isOwned, markLost);
    EXPECT_EQ(seat->ownedPeople, markLost ? other->people->uid : 0);
    seat->Release();
  }
}

}  // namespace
}  // namespace drive::Career
