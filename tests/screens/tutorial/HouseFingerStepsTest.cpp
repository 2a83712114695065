/*
 * Checks tutorial steps that point a finger at stands, furniture and houses, and one that changes
 * the outfits. Each test writes a small tutorial as YAML text, starts it by name, lets a few
 * frames pass and reads the result from the scene. A test that starts several ends the running one
 * first and gives each its own name.
 */
#include <gtest/gtest.h>

#include "engine/assets/data/DataFiles.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/widgets/canvas/Canvas.h"
#include "people/TycoonStateAD.h"
#include "screens/giftshop/GiftCatalogueMenus.h"
#include "screens/giftshop/GiftStandMarkers.h"
#include "screens/living/MenuLivingRoom.h"
#include "tests/support/TestGame.h"
#include "town/interior/Interior.h"
#include "town/interior/InteriorItemProp.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr float kNear = 2;  // Pixels.

// A tutorial of one step that holds `pointer` after a text. The step ends at the next advance. Steps are found by
// name, so that each tutorial names its own after itself.
void StartPointing(const std::string& pointer, const std::string& name = "pointing") {
  // `pointer` lands in the step at an indent of four spaces. A caller that passes further lines
  // has to indent them by four as well, or they fall outside the step.
  DataFiles::AddText("Tutorial/" + name + ".yaml", R"(
use: Kit/tutorial:root
StateMachine:
  start: look
  states:
    look: {do: [step: )" + name + R"(], on: {NEXT: end}}
    end: {do: [endTutorial: ~]}
steps:
  - name: )" + name + R"(
    use: "Kit/tutorial:hint"
    with: {key: ok, chain: true}
    )" + pointer + "\n");
  // A fatal failure here leaves only this helper; the calling test goes on.
  ASSERT_TRUE(TutorialManager::Instance()->CheckAndStartTutorial(name)) << name;
  test::RunFrames(3);
}

// The step's node has the same name as the tutorial's root and lies inside it, hence the name
// twice.
Handle<Node> Finger(const std::string& name = "pointing") { return Scenes::FindNode(name)->Find(name + "/finger"); }

Vec2 FingerOnScreen() { return Canvas::WorldToScreen(Finger()->WorldPosition()); }

std::vector<Handle<UIGiftShopStandSlot>> Stands() { return Scenes::FindComponents<UIGiftShopStandSlot>(); }

// Puts the next gifts of the catalogue on the stands, and comes back to the room, whose markers are made anew.
void PutOnStands(int gifts) {
  // Keeps counting across calls: the first call with one gift takes gift 0, the next with two
  // takes 1 and 2. It is not reset, so another test in the same process would begin further on in
  // the catalogue.
  static int next = 0;
  test::Play("tap goods");
  for (const int last = next + gifts; next < last; ++next) {
    MenuGiftShop::SetSelectedItem(Item::itemGift.at(next));
    test::Play("tap startSale");
  }
  test::Play("back\nuntil-state giftShop\nwait 0.5");
}

TEST(HouseFingerStepsTest, TheGiftSlotFingerShowsOnlyOverAStandOfTheKindAsked) {
  test::BootGame("start");
  test::Play("career\nstage 2\nhouse hGift01 1 1\nenter-town\nvisit hGift01");
  const struct {
    int added;  // Gifts put on stands before the case.
    bool selectFilledSlot;
    int pointedStand;  // -1: hidden.
  } cases[] = {{0, false, 0}, {0, true, -1}, {1, false, 1}, {2, false, -1}, {0, true, 0}};
  // The cases build on each other. With no gift out, the first empty stand is 0 and no filled one
  // exists. One gift moves the first empty stand to 1. Two more fill all three, so asking for an
  // empty one hides the finger, while asking for a filled one gives 0.
  for (int i = 0; i < std::ssize(cases); ++i) {
    const auto& [added, selectFilledSlot, pointedStand] = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    if (added > 0) PutOnStands(added);
    ASSERT_EQ(Stands().size(), 3u);
    const std::string name = "giftFinger" + std::to_string(i);
    StartPointing(std::string("SBTuaFingerToGiftSlot: {fingerRect: finger, selectFilledSlot: ") +
                      (selectFilledSlot ? "true" : "false") + "}",
                  name);
    EXPECT_EQ(Finger(name)->IsActive(), pointedStand >= 0);
    if (pointedStand >= 0) {
      const Vec2 stand = Canvas::WorldToScreen(Stands().at(pointedStand)->GetNode()->WorldPosition());
      EXPECT_LT(glm::distance(Canvas::WorldToScreen(Finger(name)->WorldPosition()), stand), kNear);
    }
    TutorialManager::Instance()->EndTutorial();
  }
}

TEST(HouseFingerStepsTest, TheFurnitureFingerFollowsItsPieceWithTheOffset) {
  test::BootGame("start");
  test::Play("career\nenter-town\nvisit hLiving");
  StartPointing("SBTuaFingerToInterior: {fingerRect: finger, interiorName: table5, offset: [0, 1, 0]}");
  ASSERT_TRUE(Finger()->IsActive());
  Handle<Node> table;
  for (const Handle<InteriorItemProp> prop : Scenes::FindComponents<InteriorItemProp>()) {
    if (prop->itemVal()->interiorId == "table5") table = prop->GetNode();
  }
  // Adds the same offset as the step's YAML, one unit up in the world, before projecting. The
  // table's position is read at each call, so the later comparison uses the new place.
  const auto tableOnScreen = [&] {
    return Vec2(Camera::Main()->WorldToScreen(table->WorldPosition() + Vec3(0, 1, 0)));
  };
  EXPECT_LT(glm::distance(FingerOnScreen(), tableOnScreen()), kNear);

  // Moved while the step is running: the finger has to catch up within one frame, so a place
  // worked out once at the start would not do.
  table->SetWorldPosition(table->WorldPosition() + Vec3(1, 0, -1));
  test::RunFrames(1);
  EXPECT_LT(glm::distance(FingerOnScreen(), tableOnScreen()), kNear);

  TutorialManager::Instance()->EndTutorial();
  StartPointing("SBTuaFingerToInterior: {fingerRect: finger, interiorName: piano1}", "pointingAgain");
  EXPECT_FALSE(Finger("pointingAgain")->IsActive()) << "the room has no piano";
}

TEST(HouseFingerStepsTest, TheFingerPointsDownFromAboveOnlyNearTheBottomOfTheScreen) {
  test::BootGame("start");
  test::Play("career\nenter-town");
  // A pointer step that leaves the finger where it is put.
  StartPointing("SBTuaFingerToHouse: {houseName: hTraining, targetIndex: 99, fingerRect: finger}");
  const Handle<Node> finger = Finger();
  // The step is not to show or move the finger, so the test does both by hand from here on.
  finger->SetActive(true);
  const float screenHeight = Canvas::RootSize().y;
  // Heights of the fingertip above the bottom edge, in units, in an order that turns the hand both ways.
  const struct {
    float height;
    bool turned;
  } cases[] = {{40, true}, {360, false}, {screenHeight - 20, false}, {100, true}, {130, false}};
  // The hand turns somewhere between 100, where it still points down, and 130, where it is
  // upright.
  for (const auto& [height, turned] : cases) {
    SCOPED_TRACE(testing::Message() << "at " << height);
    // Positions count from the middle of the screen: a height of 40 becomes 40 less half the
    // screen's height.
    finger->SetAnchoredPosition(Vec2(0, height - screenHeight / 2));
    test::RunFrames(1);
    // Half a turn may be reported as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(finger->LocalEuler().z), turned ? 180 : 0, 0.5f);
  }
}

TEST(HouseFingerStepsTest, TheOutfitStepDressesTheFiguresAndGoesOn) {
  test::BootGame("start");
  test::Play("career\nenter-town");
  for (const int mode : {1, 0}) {
    // Begins in the opposite mode, so that the step has something to change in both rounds.
    TycoonStateAD::outfitState.SetValue(1 - mode);
    // The flag is set by a component placed behind the outfit one, so finding it at 1 shows that
    // control was passed on.
    const std::string mark = "\n    SBTuaChangeOutfitMode: {}\n    TuaSetInstantFlag: {flagName: after, flagValue: 1}";
    StartPointing("SBTuaOutfitMode: {mode: " + std::to_string(mode) + ", chainToNext: true}" + mark,
                  "dressing" + std::to_string(mode));
    EXPECT_EQ(TycoonStateAD::outfitState.Value(), mode);
    EXPECT_EQ(TutorialManager::Instance()->GetFlag("after"), 1) << "the next step has run";
    TutorialManager::Instance()->EndTutorial();
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
