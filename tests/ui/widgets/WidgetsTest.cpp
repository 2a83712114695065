/*
 * Checks interface widgets and scene effects by the geometry they leave behind: sizes, angles,
 * positions and which nodes are active. Nodes are spawned from short descriptions, then driven by
 * direct calls, a simulated drag or plain running time. Where motion is involved the checks use
 * bounds or tolerances, and elsewhere mostly exact values.
 */
#include <gtest/gtest.h>

#include "core/utility/Utility.h"
#include "tests/drive/Gestures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/widgets/CameraFollowers.h"
#include "ui/widgets/UIHelp.h"
#include "ui/widgets/shapes/UILineImg.h"
#include "ui/widgets/shapes/UIPolygon.h"

namespace VellPackage {
namespace {

using namespace test;

TEST(WidgetsTest, PolygonsAndLinesScaleToTheirRectangle) {
  const auto root = Spawn(R"(
size: [200, 100]
UILineImg: {anchor: ., circleSpr: "box:100", lineWidth: 10, posMode: true, points: [[0, 0], [0.5, 0], [0.5, 1], [0.5, 1]]})");
  const UIPolygon::Polygon triangle({0.5f, 0}, {1, 0}, {1, 1}, root);
  // Points are fractions of the rectangle, so (1, 1) becomes its full size of 200 by 100.
  EXPECT_EQ(triangle.v3, Vec2(200, 100));
  // With three points given, the fourth corner repeats the first.
  EXPECT_EQ(triangle.v4, Vec2(100, 0));

  root->GetComponent<UILineImg>()->UpdateUI();
  // Four points make three lines; without them the lookups below would find nothing.
  ASSERT_EQ(root->ChildCount(), 3);
  // The line runs 100 across and is made longer by its width of 10.
  EXPECT_EQ(root->Find("line0")->Size(), Vec2(110, 10));
  EXPECT_EQ(root->Find("line0")->Pivot(), Vec2(0.05f, 0.5f));
  EXPECT_EQ(root->Find("line1")->AnchoredPosition(), Vec2(100, 0));
  EXPECT_FLOAT_EQ(root->Find("line1")->LocalEuler().z, 90);
  // The last two points coincide, and a line of no length turns about its centre.
  EXPECT_EQ(root->Find("line2")->Pivot(), Vec2(0.5f));
}

TEST(WidgetsTest, HelpPagesStopAtTheEndsOrWrap) {
  const auto root = Spawn("{UIHelp: {pageTab: {objList: [a, b, c]}}, children: [{name: a}, {name: b}, {name: c}]}");
  const auto help = root->GetComponent<UIHelp>();
  help->OnButtonPrev();
  EXPECT_EQ(help->currentPage, 0);
  // The third call finds the last page already open and has to stay there.
  for (int i = 0; i < 3; ++i) help->OnButtonNext();
  EXPECT_TRUE(root->Find("c")->IsActive());
  help->circularMode = true;
  help->OnButtonNext();
  EXPECT_TRUE(root->Find("a")->IsActive());
  help->OnButtonPrev();
  EXPECT_EQ(help->currentPage, 2);
}

TEST(WidgetsTest, ATurntableFollowsTheDragAndEasesOut) {
  const auto figure = SpawnOnCanvas("{size: 400, UITouchSpin: {}, children: [{name: rotAnchor}]}")->Find("rotAnchor");
  drive::Drag({700, 360}, {640, 360}, 0.5f);
  const float released = figure->LocalEuler().y;
  RunSeconds(2);
  // It must go on turning after the release, and in the direction of the drag.
  EXPECT_GT(figure->LocalEuler().y, released + 1);
  EXPECT_NEAR(figure->LocalEuler().y, 50, 12);
}

TEST(WidgetsTest, OnlyBillboardsInRangeTurn) {
  const auto root = Spawn(R"(
FaceToCam: {activeRange: 10}
children:
  - {name: camAnchor, Camera: {}, position: [0, 1, 0]}
  - name: targetAnchor
    children:
      - {name: near, position: [0, 0, 9], SpriteRenderer: {sprite: circle}}
      - {name: far, position: [0, 0, 11], SpriteRenderer: {sprite: circle}})");
  RunFrames();
  // The camera stands 1 higher, and aiming straight at it would give about -0.994, so the turn has
  // to leave height out.
  EXPECT_NEAR(root->Find("near")->Forward().z, -1, 1e-4);
  EXPECT_NEAR(root->Find("far")->Forward().z, 1, 1e-4);
  // Called directly, it turns the far one as well, whatever the range.
  FaceToCam::Instance->LookAtCam();
  EXPECT_NEAR(root->Find("far")->Forward().z, -1, 1e-4);
}

TEST(WidgetsTest, FragmentsFlyAndStartOverWhenThePoolHandsThemOutAgain) {
  const auto original = Spawn(R"(
active: false
FragmentExplo: {poolName: debris, life: 2}
children:
  - {name: exploPoint}
  - {name: fragmentAnchor, children: [{name: plank, position: [1, 0, 0], RigidBody: {}, BoxCollider: {}}]})");
  const Handle<Node> effect = Utility::Spawn("debris", original);
  // The original is inactive and so is its copy from the pool, until it is switched on here.
  effect->SetActive(true);
  RunSeconds(1.9f);
  EXPECT_TRUE(effect->IsActive());
  EXPECT_GT(effect->Find("plank")->LocalPosition().x, 5);
  RunSeconds(0.2f);
  EXPECT_FALSE(effect->IsActive());

  // When its life of 2 s is over the effect goes back to the pool, which hands out the same node
  // with the plank already back in its place.
  EXPECT_EQ(Utility::Spawn("debris", original), effect);
  EXPECT_EQ(effect->Find("plank")->LocalPosition(), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace VellPackage
