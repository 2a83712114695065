/*
 * Checks easing, sequences, clocks, curves and gradients by stepping frames by hand. Tweens are
 * started on nodes and move only as Pass advances the frames, so positions and completion marks
 * can be compared after a known time.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

namespace engine {
namespace {

void Pass(float seconds) {
  constexpr float kStep = 0.0625f;  // Exact, so that sums are.
  // Steps are whole, so a time between two is rounded up: Pass(1) makes 16 steps, and Pass(0.1f)
  // makes two, 0.125 seconds.
  for (float passed = 0; passed < seconds; passed += kStep) Frame::Step(kStep);
}

TEST(TweenTest, EasesShapeTheProgress) {
  const struct {
    Ease ease;
    float progress, shaped;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::OutBounce, 0.2f, 0.3025f},   {Ease::InExpo, 0, 0},
      {Ease::OutElastic, 1, 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(ApplyEase(c.ease, c.progress), c.shaped, 1e-4) << static_cast<int>(c.ease);
}

TEST(TweenTest, ASequenceWaitsMovesItsMembersTogetherAndCompletesOnce) {
  const Handle<Node> node = Node::Create("part");
  // The tweens have to run although their node is inactive.
  node->SetActive(false);
  int completed = 0;
  Tween::Sequence(node)
      .Join(Tween::LocalMove(node, {8, 0, 0}, 1))
      .Join(Tween::LocalRotate(node, {0, 0, 340}, 1))
      .SetDelay(0.5f)
      .SetEase(Ease::InQuad)
      .OnComplete([&] { ++completed; });
  Pass(1);
  // Of the first second 0.5 is delay, so progress is 0.5, which InQuad squares to 0.25: 8 * 0.25 =
  // 2. The turn to 340 takes the short way of -20 degrees and stands at -5.
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 2);
  EXPECT_NEAR(DeltaAngle(0, node->LocalEuler().z), -5, 1e-3);
  EXPECT_EQ(completed, 0);
  Pass(1);
  EXPECT_EQ(node->LocalPosition().x, 8);
  EXPECT_EQ(completed, 1);
}

TEST(TweenTest, OnlyLivingTweensOnARunningClockComplete) {
  const Handle<Node> owner = Node::Create("owner"), doomed = Node::Create("doomed");
  std::string done;
  const auto start = [&](Handle<Node> node, char mark) {
    return Tween::Scale(node, Vec3(2), 0.25f).OnComplete([&done, mark] { done += mark; });
  };
  Time::SetScale(0);
  start(owner, 's');
  start(owner, 'r').SetRealTime();
  start(owner, 'k').SetRealTime().Kill();
  start(owner, 'p').SetRealTime().Pause();
  start(doomed, 'd').SetRealTime();
  // An empty sequence completes even while the clock stands still, early enough to destroy the
  // node before the 0.25 seconds of 'd' are over.
  Tween::Sequence(owner).OnComplete([&] { doomed->DestroyNow(); });
  Pass(1);
  EXPECT_EQ(done, "r");
  Time::SetScale(1);
  Pass(1);
  EXPECT_EQ(done, "rs");
}

TEST(TweenTest, CurvesWrapAndGradientsBlend) {
  Curve curve = Curve::Linear({{-1, 0}, {1, 10}});
  curve.preWrap = CurveWrap::PingPong;
  curve.postWrap = CurveWrap::Loop;
  // Between the keys the value is 5 * (time + 1). Loop takes 1.5 to -0.5, giving 2.5; PingPong
  // mirrors -1.5 to -0.5 and takes -3.5 to 0.5, giving 7.5.
  for (const auto& [time, value] : {std::pair(0.5f, 7.5f), {1.5f, 2.5f}, {-1.5f, 2.5f}, {-3.5f, 7.5f}}) {
    EXPECT_NEAR(curve.Evaluate(time), value, 1e-4) << time;
  }
  const Gradient gradient{{{0.2f, Color::Clear()}, {0.6f, Color::White()}}};
  EXPECT_EQ(gradient.Evaluate(0).a, 0);
  // (0.5 - 0.2) / (0.6 - 0.2) = 0.75 of the way from clear to white.
  EXPECT_NEAR(gradient.Evaluate(0.5f).a, 0.75f, 1e-5);
}

}  // namespace
}  // namespace engine
