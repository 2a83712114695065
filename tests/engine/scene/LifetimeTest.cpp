/*
 * Pins down when components, routines, delayed calls, event listeners and scenes begin and end.
 * The tests instantiate a small family of probes, move time on with RunFrames or RunSeconds, and
 * compare the probes' log and counters. The log and the code run inside hooks are static in Probe,
 * so a test that sets them has to reset them for the next.
 */
#include <gmock/gmock.h>

#include "engine/base/Event.h"
#include "engine/base/Fault.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Time.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/TestGame.h"

namespace test {
namespace {

using namespace engine;

Handle<Node> Family() {
  return TemplateOf("Test/family", "Probe: {text: a}\nchildren: [{name: child, Probe: {text: b}}]");
}

// The count rises before the wait, so with an interval of 1 it stands at 2 after 1.5 seconds.
Routine Count(Handle<Probe> probe, float interval) {
  while (true) {
    ++probe->number;
    co_await WaitSeconds(interval);
  }
}

// Both parameters are taken by value, so the suspended routine holds its own copies. The step
// behind DestroyNow still runs because a routine can stop only where it waits; the last step must
// not be reached.
Routine Vanish(Handle<Probe> probe, std::shared_ptr<int> steps) {
  co_await WaitFrame();
  probe->GetNode()->DestroyNow();
  ++*steps;
  co_await WaitFrame();
  ++*steps;
}

Routine Nest(Handle<Probe> probe, std::shared_ptr<int> steps) {
  co_await Vanish(probe, steps);
  ++*steps;
}

TEST(LifetimeTest, HooksRunInOrder) {
  const Handle<Node> node = Instantiate(Family());
  // The exchange reads the log and empties it, so each comparison sees just the hooks since the
  // last one. A hook runs on the parent before the child, and both are created before either is
  // enabled.
  EXPECT_EQ(std::exchange(Probe::log, ""), "a:created b:created a:enabled b:enabled ");
  RunFrames(1);
  EXPECT_EQ(std::exchange(Probe::log, ""), "a:start b:start a:update b:update ");
  node->Destroy();
  // Destroy waits for the frame: the handle still holds, and both probes get one more update
  // before they end.
  EXPECT_TRUE(node);
  RunFrames(1);
  EXPECT_FALSE(node);
  EXPECT_EQ(Probe::log, "a:update b:update a:disabled b:disabled a:destroyed b:destroyed ");
}

TEST(LifetimeTest, ANodeMayDestroyItselfInAnyHook) {
  const Handle<Node> family = Family();
  for (const char* hook : {"created", "enabled", "start", "update", "disabled", "destroyed"}) {
    int calls = 0;
    Probe::inHook = {{hook, [&](Probe& probe) {
                        probe.GetNode()->DestroyNow();
                        // This writes to the probe after its node was destroyed, so the component
                        // must stay in memory until its hook returns.
                        probe.number = ++calls;
                      }}};
    const Handle<Node> node = Instantiate(family);
    RunFrames(2);
    // No frame disables or destroys the family unasked, so for those two hooks the destruction has
    // to be started here.
    if (node) node->DestroyNow();
    RunFrames(1);
    EXPECT_GE(calls, 1) << hook;
    // The family has two probes, so more than two calls would mean that a hook ran twice on one of
    // them.
    EXPECT_LE(calls, 2) << hook;
    EXPECT_TRUE(Scenes::FindComponents<Probe>(true).empty()) << hook;
  }
  // The stored lambda refers to a counter of the loop that has ended and must not be called again.
  Probe::inHook.clear();
}

TEST(LifetimeTest, ListenersEndWithTheirOwnerAndSurviveEachOthersFaults) {
  const Handle<Node> node = Instantiate(Family());
  const Handle<Probe> parent = node->GetComponent<Probe>(), child = node->Child(0)->GetComponent<Probe>();
  Event<> event;
  std::string heard;
  // This listener destroys the owner of the second one, which is therefore skipped. The third has
  // no owner and runs, but faults on the dead child; that is the single fault, and the last
  // listener is still called.
  event.AddListener(parent.Get(), [&] { node->DestroyNow(), heard += "parent "; });
  event.AddListener(child.Get(), [&] { heard += "child "; });
  event.AddListener(nullptr, [&] { heard += child->text; });
  event.AddListener(nullptr, [&] { heard += "last "; });

  FaultCapture faults;
  event.Raise();
  EXPECT_EQ(heard, "parent last ");
  EXPECT_EQ(faults.Faults().size(), 1u);
}

TEST(LifetimeTest, ARoutineThatDestroysItsOwnerRunsOnlyToItsNextWait) {
  const Handle<Probe> probe = Instantiate(Family())->GetComponent<Probe>();
  const auto steps = std::make_shared<int>();
  const RoutineHandle routine = probe->StartRoutine(Nest(probe, steps));
  RunFrames(5);
  EXPECT_EQ(*steps, 1);
  EXPECT_FALSE(routine.IsRunning());
  // A count of 1 shows that the outer and the inner routine have both been freed with their copies
  // of the pointer.
  EXPECT_EQ(steps.use_count(), 1);
}

TEST(LifetimeTest, DeactivationEndsRoutinesButNotDelayedCallsAndAPauseHoldsBoth) {
  const Handle<Probe> probe = Instantiate(Family())->GetComponent<Probe>();
  int calls = 0;
  probe->StartRoutine(Count(probe, 1));
  probe->CallAfter(2, [&] { ++calls; });
  probe->CallAfter(9, [&] { ++calls; });
  RunSeconds(1.5f);
  EXPECT_EQ(probe->number, 2);

  Time::SetScale(0);
  RunSeconds(3);
  // The count is still 2 and no delayed call has run, so the three paused seconds moved neither.
  EXPECT_EQ(probe->number + calls, 2);

  Time::SetScale(1);
  probe->SetActive(false);
  RunSeconds(3);
  EXPECT_EQ(probe->number, 2);
  probe->GetNode()->Destroy();
  RunSeconds(9);
  // The call due at 2 seconds ran while the probe was inactive. The one due at 9 was dropped, as
  // its owner was destroyed after 4.5 unpaused seconds.
  EXPECT_EQ(calls, 1);
}

TEST(LifetimeTest, ASingleLoadEndsEverySceneButNotKeptNodes) {
  for (const char* name : {"one", "two", "three"}) TemplateOf(std::string("Scene/") + name, "Probe: {}");
  Scenes::Load("one");
  const Handle<Node> loose = Node::Create("loose"), kept = Node::Create("kept");
  kept->KeepAcrossScenes();
  Scenes::Load("two", SceneMode::Additive);
  EXPECT_EQ(Scenes::ActiveName(), "one");
  EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 2u);

  const Ref<SceneLoad> load = Scenes::LoadAsync("three");
  load->allowActivation = false;
  RunFrames(3);
  // A load that may not activate stops at 0.9, and the old scenes with their nodes stay until it
  // is allowed.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(loose);

  load->allowActivation = true;
  RunFrames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(Scenes::IsLoaded("two"));
  EXPECT_EQ(Scenes::ActiveName(), "three");
}

}  // namespace
}  // namespace test
