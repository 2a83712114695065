/*
 * Tests the small components that move, colour, count or time out a node, mostly by running a set
 * time and comparing with the value worked out by hand. They differ in the clock they follow: some
 * stop with the time scale, others run on in real time. Several are switched off and on to show
 * what is reset.
 */
#include <gtest/gtest.h>

#include "engine/scene/timing/Time.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/motion/ColorUpdatables.h"
#include "ui/motion/NumberAnimText.h"
#include "ui/motion/PathMove.h"
#include "ui/motion/TransformUpdatables.h"

namespace VellPackage {
namespace {

using test::RunSeconds;
using test::Spawn;

// The move counts 0.25 + 0.25 s and stands at its far point, 5 + 0 by 0 + 1. The pulse also counts
// the 0.5 s of pause, so after a full second it is back at its first scale of 2.
TEST(Motion, APausedMoveGoesOnWhereItStoppedButAPulseJumpsAhead) {
  const Handle<Node> node = Spawn(R"(
LocalPosUpdatable: {initPositon: [5, 0, 0], position1: [0, 1, 0]}
LocalScaleUpdatable: {initScale: 2, scale1: 3}
)");
  const auto parts = node->GetComponents<CurveUpdatable>();
  for (const auto part : parts) part->PresetCurve0();
  RunSeconds(0.25f);
  for (const auto part : parts) part->Pause();
  RunSeconds(0.5f);
  for (const auto part : parts) part->Resume();
  RunSeconds(0.25f);
  EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(5, 1, 0)), 0.01f);
  EXPECT_NEAR(node->LocalScale().x, 2, 0.02f);
}

TEST(Motion, AColourLoopKeepsToItsClock) {
  const std::string loop =
      "Label: {}\nTextColorUpdatable: {colorGradient: ['#000000', '#FFFFFF'], timeScale: 2, isRealtime: ";
  const Handle<Label> real = Spawn(loop + "true}")->GetComponent<Label>();
  const Handle<Label> scaled = Spawn(loop + "false}")->GetComponent<Label>();
  Time::SetScale(0);
  // At a timeScale of 2 this makes 1.5 laps, halfway between black and white. The label on game
  // time stays black, as its clock stands still.
  RunSeconds(0.75f);
  EXPECT_NEAR(real->color.r, 0.5f, 0.04f);
  EXPECT_NEAR(scaled->color.r, 0, 0.04f);
}

TEST(Motion, ACountdownStartsOverEachTimeItIsEnabled) {
  const Handle<Node> node = Spawn("TimeToDisableUpdatable: 2");
  // The second round fails if time left over from the first is kept.
  for (int round = 0; round < 2; ++round) {
    node->SetActive(true);
    RunSeconds(1.9f);
    EXPECT_TRUE(node->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(node->IsActive());
  }
}

TEST(Motion, ACounterCountsWhilePausedAndEndsOnItsLastValue) {
  NumberAnimRichText counter;
  counter.text = Spawn("RichLabel: {}")->GetComponent<Label>();
  counter.isFormatted = true;
  counter.stringFormat = "x{0}";
  Time::SetScale(0);
  counter.CountTo(100);
  // The first value is shown at once, without a frame being run.
  EXPECT_EQ(counter.text->Text(), "x100");
  counter.CountTo(150);
  // A new target replaces the count to 150 that has just begun.
  counter.CountTo(100);
  RunSeconds(1);
  EXPECT_EQ(counter.text->Text(), "x100");
  counter.CountTo(1500);
  RunSeconds(0.1f);
  // The number reached depends on frame timing, so just its length and the fact that it has
  // changed are checked.
  EXPECT_EQ(counter.text->Text().size(), std::string("x600").size());
  EXPECT_NE(counter.text->Text(), "x100");
  RunSeconds(0.5f);
  // A value in the thousands is shown in its short form, in place of stringFormat.
  EXPECT_EQ(counter.text->Text(), "1.5K");
}

TEST(Motion, APathStartsANewLapWhenEnabledAgain) {
  const Handle<Node> node =
      Spawn("position: [10, 0, 0]\nPathMove: {waypoint: [[1, 0, 0], [5, 0, 0]], duration: 4, speedMultiplier: 2}");
  for (int round = 0; round < 2; ++round) {
    node->SetActive(true);
    // Waypoints are relative to the node's place: 10 + 1. The second round must give 11 again and
    // not add to where the first one ended.
    EXPECT_EQ(node->LocalPosition().x, 11);
    RunSeconds(3);
    // At double speed a lap takes 2 s, so 3 s is a lap and a half: midway between 11 and 15.
    EXPECT_NEAR(node->LocalPosition().x, 13, 0.1f);
    node->SetActive(false);
  }
}

TEST(Motion, AHoverLeavesItsBaseTheWayItReturns) {
  const Vec3 base(0, 7, 0);
  const auto hover = Spawn("position: [0, 7, 0]\nHoverMove: {hoverRange: 1}")->GetComponent<HoverMove>();
  ASSERT_EQ(hover->waypoint.size(), 5u);
  EXPECT_EQ(hover->waypoint[4], base);
  // Points 1 and 3 lie opposite each other about the base, so their sum is twice the base.
  EXPECT_LT(glm::distance(hover->waypoint[1] + hover->waypoint[3], 2.f * base), 1e-5f);
  RunSeconds(0.4f);
  EXPECT_NE(hover->GetNode()->LocalPosition(), base);
}

}  // namespace
}  // namespace VellPackage
