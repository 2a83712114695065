/*
 * Checks that a behaviour gets its updates only while it is enabled and not paused, and that
 * paused time is added up correctly.
 */
#include "core/frame/UpdatableBehaviour.h"

#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

struct Counter : UpdatableBehaviour {
  void OnUpdate(float, float, float, float) override { ++frames; }
  float PauseTime() const { return _pauseTime; }
  int frames = 0;
};

TEST(UpdatableBehaviourTest, RunsExactlyWhileEnabledAndNotPaused) {
  const Handle<Counter> counter = Node::Create("counter")->AddComponent<Counter>();
  // Counts afresh over three frames, so 3 means an update in each frame and 0 means none.
  const auto runs = [&] {
    counter->frames = 0;
    test::RunFrames(3);
    return counter->frames;
  };
  EXPECT_EQ(runs(), 3);
  counter->Pause();
  EXPECT_EQ(runs(), 0);
  counter->SetEnabled(false);
  // Resuming must not bring updates back while the component is disabled.
  counter->Resume();
  EXPECT_EQ(runs(), 0);
  counter->SetEnabled(true);
  counter->Resume();
  EXPECT_EQ(runs(), 3);
}

TEST(UpdatableBehaviourTest, APauseIsCountedOnce) {
  const Handle<Counter> counter = Node::Create("counter")->AddComponent<Counter>();
  test::RunSeconds(10);
  counter->Pause();
  test::RunSeconds(3);
  counter->Resume();
  test::RunSeconds(7);
  // This resume has no pause before it. Were it counted from the old pause, the 7 seconds since
  // would be added too.
  counter->Resume();
  EXPECT_NEAR(counter->PauseTime(), 3, 0.05);
}

}  // namespace
}  // namespace VellPackage
