#include <gtest/gtest.h>

#include "samples/benches/SimulationMoveBall.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The velocity that reaches a point comes down at that point again, whether the apex is set by the distance or by
// the height offset.
TEST(SimulationMoveBallTest, TheLaunchVelocityLandsAtItsEnd) {
  const struct {
    Vec3 start, final;
    float maxHeightOffset;
  } cases[] = {
      {{0, 1, 0}, {10, 0, 30}, 2},
      {{0, 1, 0}, {-4, 0.5f, 8}, 6},
      {{2, 0.8f, 1}, {2, 3, 40}, 0},
      {{0, 1, 0}, {20, 1, -5}, 15},
  };
  for (const auto& [start, final, maxHeightOffset] : cases) {
    const Vec3 velocity = SimulationMoveBall::findInitialVelocity(start, final, maxHeightOffset, 0);
    EXPECT_GT(velocity.y, 0);
    const Vec3 landing = SimulationMoveBall::FindFinalPosition(start, velocity, final.y, 0);
    EXPECT_NEAR(landing.x, final.x, 1e-3f);
    EXPECT_NEAR(landing.y, final.y, 1e-3f);
    EXPECT_NEAR(landing.z, final.z, 1e-3f);
  }
}

// A range offset lengthens the flight towards the end point and moves the landing on along the velocity.
TEST(SimulationMoveBallTest, TheRangeOffsetLengthensTheFlight) {
  const Vec3 start(0, 1, 0), final(0, 0, 30);
  const Vec3 velocity = SimulationMoveBall::findInitialVelocity(start, final, 2, 4);
  EXPECT_NEAR(SimulationMoveBall::FindFinalPosition(start, velocity, 0, 0).z, 34, 1e-3f);
  const Vec3 shifted = SimulationMoveBall::FindFinalPosition(start, velocity, 0, 1);
  EXPECT_NEAR(shifted.z - 34, glm::normalize(velocity).z, 1e-3f);
  EXPECT_NEAR(shifted.y - 0, 0, 1e-6f);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
