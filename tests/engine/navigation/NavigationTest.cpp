/*
 * Sends one agent across a small level and watches its position while time runs. The surface is
 * built from the floors and things named in the spawned text, and the tests move, stretch or hide
 * the wall in mid-walk to see the agent find a new way without being told again.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace engine {
namespace {

// A floor from -10 to 10, with a wall along z whose ends leave 4 free, and a ramp up to a terrace at height 1.
class NavigationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The ramp climbs from x = 10 to x = 14, which at 14.04 degrees is a rise of 1. Apart from the
    // wall, the things are a low rug, a lamp whose underside is at 2 and a trigger, none of which
    // may block the way.
    root = test::Spawn(R"(
NavSurface: {floors: floors, obstacles: things}
children:
  - name: floors
    children:
      - {position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
      - {position: [12, 0.5, 0], rotation: 14.04, BoxCollider: {size: [4.2, 0, 4]}}
      - {position: [16, 0.5, 0], BoxCollider: {size: [4, 1, 4]}}
  - name: things
    children:
      - {name: wall, BoxCollider: {size: [1, 2, 12]}}
      - {name: rug, position: [-5, 0, 0], BoxCollider: {size: [2, 0.1, 2]}}
      - {name: lamp, position: [-5, 2.5, 0], BoxCollider: {}}
      - {name: zone, position: [-5, 0, 0], BoxCollider: {size: 3, isTrigger: true}}
  - {name: walker, position: [-5, 0, 0], NavAgent: {speed: 4}}
)");
    agent = test::Part<NavAgent>(root, "walker");
  }

  Vec3 Position() const { return agent->GetNode()->WorldPosition(); }

  Handle<Node> root;
  Handle<NavAgent> agent;
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndUpARampAndStopsDead) {
  agent->SetDestination({16, 1, 0});
  EXPECT_NEAR(glm::distance(Position(), Vec3(-5, 0, 0)), 0, 0.01) << "a rug, a lamp and a trigger are in nobody's way";
  EXPECT_EQ(agent->Status(), PathStatus::Complete);
  EXPECT_NEAR(agent->RemainingDistance(), 25.6, 0.8);
  for (int frame = 0; frame < 420; ++frame) {
    test::RunFrames();
    const Vec3 at = Position();
    ASSERT_FALSE(std::abs(at.x) < 0.5f && std::abs(at.z) < 6);
    // The expected height follows the ramp, for example 0.5 at x = 12, and is held at 0 before it
    // and at 1 after it.
    ASSERT_NEAR(at.y, Clamp01((at.x - 10) / 4), 0.02);
  }
  const Vec3 end = Position();
  EXPECT_NEAR(glm::distance(end, Vec3(16, 1, 0)), 0, 0.01);
  EXPECT_GT(agent->GetNode()->Forward().x, 0.8);
  test::RunFrames(5);
  EXPECT_EQ(Position(), end);
}

TEST_F(NavigationTest, AWayThatIsCutOffEndsAsNearAsItCan) {
  agent->SetDestination({5, 0, 0});
  test::RunSeconds(0.3f);
  // Now 24 long, the wall spans the whole floor of 20 and leaves no way round.
  root->Find("wall")->SetLocalScale({1, 1, 2});
  test::RunSeconds(5);
  EXPECT_EQ(agent->Status(), PathStatus::Partial);
  // The wall's face is at -0.5, and the agent's middle stops a little short of it.
  EXPECT_NEAR(Position().x, -0.8, 0.3);

  root->Find("wall")->SetActive(false);
  test::RunSeconds(3);
  EXPECT_NEAR(glm::distance(Position(), Vec3(5, 0, 0)), 0, 0.01);
}

TEST_F(NavigationTest, AnAgentStepsOutOfWhatIsPutOnIt) {
  test::RunFrames();
  root->Find("wall")->SetLocalPosition({-5.1f, 0, 0});
  test::RunSeconds(0.3f);
  EXPECT_GT(Position().x, -4.6);
  // The nearest edge of the wall is 0.5 away, so a reach of 0.4 finds no free floor and 1 does.
  EXPECT_FALSE(NavSurface::Sample({-5.1f, 0, 0}, 0.4f));
  EXPECT_TRUE(NavSurface::Sample({-5.1f, 0, 0}, 1));
}

}  // namespace
}  // namespace engine
