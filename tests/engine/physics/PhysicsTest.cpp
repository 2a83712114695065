/*
 * Throws, carries and casts rays through a small field and checks what is met and where things end
 * up. A witness on the ball notes the names of what it touches in order, so one list shows both
 * missed and doubled contacts. A trigger is noted by its bare name and a solid collision with
 * "hit" before it.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Witness : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Handle<Collider> other) override { met.push_back(other->Name()); }
  void OnCollisionEnter(Handle<Collider> other) override { met.push_back("hit " + other->Name()); }

  std::vector<std::string> met;
};

class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override {
    field = test::Spawn(R"(
children:
  - {name: ground, BoxCollider: {size: [400, 1, 400], center: [0, -0.5, 0]}}
  - {name: gate, position: [0, 0, 10], layer: Gates, BoxCollider: {size: [4, 40, 0.05], isTrigger: true}}
  - {name: wall, position: [0, 0, 100], BoxCollider: {size: [400, 40, 0.2]}}
  - {name: ball, position: [0, 1, 0], SphereCollider: {radius: 0.1}, RigidBody: {}}
  - {name: hand}
)");
    ball = field->Find("ball");
    body = ball->GetComponent<RigidBody>();
    witness = ball->AddComponent<Witness>();
  }

  Handle<Node> field, ball;
  Handle<RigidBody> body;
  Handle<Witness> witness;
};

TEST_F(PhysicsTest, ABattedBallFliesItsRangeBouncesAndComesToRest) {
  ball->SetWorldPosition({0, 0.2f, 0});
  // For a mass of 1 and a step of 0.02 s, this force gives a speed of 14 upward and 14 forward.
  body->AddForce(Vec3(0, 14, 14) / 0.02f);
  ASSERT_TRUE(test::RunUntil([&] { return witness->met.size() == 2; }, 5));
  EXPECT_THAT(witness->met, ElementsAre("gate", "hit ground"));
  // The range of a throw without drag, 2 * 14 * 14 / 9.81, is about 40.
  EXPECT_NEAR(ball->WorldPosition().z, 2 * 14 * 14 / 9.81f, 1);
  EXPECT_TRUE(test::RunUntil([&] { return body->velocity.y > 2; }, 0.2f));
  test::RunSeconds(10);
  EXPECT_LT(glm::length(body->velocity), 0.1f);
  // At rest the centre lies one radius above the ground.
  EXPECT_NEAR(ball->WorldPosition().y, 0.1f, 0.02f);
}

TEST_F(PhysicsTest, AFastBallPassesThroughNothingUnnoticed) {
  body->useGravity = false;
  // In 0.02 s the ball covers 1.8, far more than the thickness of the gate or the wall, so
  // checking only where each step ends would miss both.
  body->velocity = {0, 0, 90};
  test::RunSeconds(2);
  EXPECT_THAT(witness->met, ElementsAre("gate", "hit wall"));
  EXPECT_LT(ball->WorldPosition().z, 100);
}

TEST_F(PhysicsTest, ATriggerBallFollowsItsHandAndNoticesWhatItIsCarriedThrough) {
  const Handle<Node> hand = field->Find("hand");
  body->useGravity = false;
  ball->GetComponent<Collider>()->isTrigger = true;
  ball->SetParent(hand);
  test::RunFrames(3);
  // The jump from 0 to 20 happens in one go, so the gate at 10 is noticed only if the path between
  // is checked.
  hand->SetLocalPosition({0, 0, 20});
  test::RunFrames(3);
  EXPECT_EQ(ball->WorldPosition(), Vec3(0, 1, 20));
  EXPECT_THAT(witness->met, ElementsAre("gate"));
}

TEST_F(PhysicsTest, RaysMeetTheNearestColliderWhereItIsNow) {
  // Starts at x = 1 to pass beside the ball, which sits at x = 0.
  const Ray ray{{1, 1, 0}, {0, 0, 1}};
  const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->collider->Name() : "nothing"; };
  EXPECT_EQ(nameOf(Physics::Raycast(ray, 200)), "gate");
  EXPECT_EQ(nameOf(Physics::Raycast(ray, 9)), "nothing");
  EXPECT_EQ(nameOf(Physics::Raycast(ray, 200, LayerMask::Of("Default"))), "wall");
  EXPECT_EQ(nameOf(Physics::Raycast(ray, 200, {}, Physics::Triggers::Ignore)), "wall");
  // No frame runs before the next ray, so the moved wall has to be found at its new place: 5 less
  // half its thickness is 4.9.
  field->Find("wall")->SetLocalPosition({0, 0, 5});
  const RayHit hit = Physics::Raycast(ray, 200).value();
  EXPECT_FLOAT_EQ(hit.point.z, 4.9f);
  EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
}

}  // namespace
}  // namespace engine
