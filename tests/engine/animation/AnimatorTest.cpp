/*
 * Drives animators and timelines by hand with chosen time steps and compares the pose of one arm
 * with values worked out from the clips. Tracks are offsets from the rest position, so the arm,
 * resting at x = 1, is at x = 2 when its track says 1. Clip events call methods of a component on
 * the same figure by name, and that component counts them or destroys the figure.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestNodes.h"

namespace engine {
namespace {

class Footsteps : public Component {
 public:
  static void Describe(TypeBuilder<Footsteps>& type) {
    type.Base<Component>();
    // Events in a clip name these methods as text, so they have to be listed here to be found.
    type.Methods<&Footsteps::OnStep, &Footsteps::OnVanish>();
  }
  void OnStep() { ++count; }
  void OnVanish() { GetNode()->DestroyNow(); }

  int count = 0;
};

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the spawn, whose text names this component.
    Register<Footsteps>();
    figure = test::Spawn(R"(
Footsteps: {}
children: [{name: arm, position: [1, 0, 0]}]
Animator:
  controller:
    on: {vanish: vanish}
    states:
      idle: {fade: 0, transitions: [{to: walk, when: Speed, above: 0.5}]}
      walk:
        fade: 0
        clip: {length: 1, loop: true, ease: Linear, tracks: {arm.x: [0, 4]}, events: {0.5: OnStep}}
        on: {jump: jump}
      jump: {fade: 0.5, clip: {length: 1, tracks: {arm.y: 2}}, next: idle}
      vanish: {clip: {length: 1, events: {0: OnVanish, 0.1: OnStep}}}
)");
    animator = figure->GetComponent<Animator>();
  }
  Vec3 Arm() const { return figure->Find("arm")->LocalPosition(); }

  Handle<Node> figure;
  Handle<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesIt) {
  // Idle has no use for this trigger, so it stays pending until walk, which does, is playing.
  animator->SetTrigger("jump");
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetFloat("Speed", 1);
  animator->Advance(0.25f);
  EXPECT_EQ(Arm(), Vec3(2, 0, 0));
  // Otherwise idle would go straight back to walk when the jump ends.
  animator->SetFloat("Speed", 0);
  animator->Advance(0.25f);
  // x is the mean of 3 and 1, y the mean of 0 and 2.
  EXPECT_EQ(Arm(), Vec3(2, 1, 0)) << "half of the walk at 0.5 s and half of the jump";
  animator->Advance(1);
  animator->Advance(0);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_EQ(Arm(), Vec3(1, 0, 0)) << "back at rest";
}

TEST_F(AnimatorTest, EventsComeOnceALapWhateverTheStep) {
  animator->Play("walk");
  // The clip time goes 0.5, 0.5, 0.75, 3.25, passing the event at 0.5, 1.5 and 2.5. Landing on it
  // counts once, and the zero step does not repeat it.
  for (const float step : {0.5f, 0.0f, 0.25f, 2.5f}) animator->Advance(step);
  EXPECT_EQ(figure->GetComponent<Footsteps>()->count, 3);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsFigure) {
  animator->SetTrigger("vanish");
  // The step also covers the event at 0.1, which comes due when the figure is already gone.
  animator->Advance(0.5f);
  EXPECT_FALSE(figure);
}

TEST_F(AnimatorTest, ATimelineTakesOverABoundFigureUntilItStops) {
  const Handle<Node> stage = test::Spawn(R"(
children: [{name: lamp}]
TimelinePlayer:
  timeline:
    loop: true
    tracks:
      - {target: lamp, clips: [{clip: {length: 4, ease: Linear, tracks: {z: [0, 8]}}}]}
      - clips: [{clip: {length: 1, tracks: {arm.y: 1}}}, {clip: {length: 1, tracks: {arm.y: 3}}, at: 2, fade: 1}]
)");
  const Handle<TimelinePlayer> player = stage->GetComponent<TimelinePlayer>();
  player->Bind(1, figure);
  // The loop is as long as its longest track, 4 s, so 6.5 s is 2.5 s: the lamp is at 8 * 2.5 / 4 =
  // 5, and the arm is halfway through the fade from 1 to 3.
  player->Advance(6.5f);
  animator->Advance(1);
  EXPECT_EQ(stage->Find("lamp")->LocalPosition().z, 5);
  EXPECT_EQ(Arm(), Vec3(1, 2, 0));
  player->Stop();
  animator->Advance(0);
  EXPECT_EQ(stage->Find("lamp")->LocalPosition().z, 0);
  EXPECT_EQ(Arm(), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace engine
