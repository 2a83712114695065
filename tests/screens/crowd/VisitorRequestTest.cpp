#include <gtest/gtest.h>

#include "club/career/GameCoreState.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The condition the responder spent and the reward must reach the next save, even when the game ends before the
// result is closed.
TEST(VisitorRequestTest, AnAnswerPaysAndMarksTheCareerModifiedAtOnce) {
  test::BootGame("start");
  test::Play("career\nenter-town\nrequest 1\ntap-walker spec\nuntil-state visitorRequest\nmark");
  GameCoreState::UncheckDataModified();
  test::Play("tap respond\nexpect-change condition < 0\nexpect-change coins > 0\nexpect-change fans > 0");
  EXPECT_TRUE(GameCoreState::isModified);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
