/*
 * Runs training courses on a booted career, mixing direct calls to the menus with scripted taps. A
 * player is picked, the course is carried out, and the result window is compared with the player's
 * stats; the pick lives in MenuTraining's static state, so it outlasts a closed page.
 */
#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "screens/training/ModalMenuPlayerResult.h"
#include "tests/drive/career/Career.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using drive::Career::MyTeam;

class TrainingPageTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nhouse hTraining03 1 1\nenter-town\ntap training");
  }
};

TEST_F(TrainingPageTest, EveryCourseGivesWhatItsResultShows) {
  const Ref<Player> player = MyTeam().allPlayer.at(0);
  for (const Training* course : Training::list) {
    SCOPED_TRACE(course->id);
    // Read before the course runs, since ActionTraining changes the stats and the gain is the
    // difference.
    const int powerBefore = player->stats->FinalPow();
    MenuTraining::SetSelectedTraining(course);
    MenuTraining::AddTrPlayerSlot(player);
    MenuInTrainingSelect::ActionTraining(course, 10);

    const auto outcome = ModalMenuPlayerResult::Instance->playerResults.at(player->uid);
    EXPECT_EQ(player->stats->FinalPow() - powerBefore, outcome.result.pow);
    EXPECT_EQ(MenuTraining::GetTrainingPlayerNum(), 0);
    // Indexed by the outcome's grade, so 0 expects "Not bad" and 4 "Perfect!".
    const char* verdicts[] = {"Not bad", "Good job!", "Great work!", "Excellent!", "Perfect!"};
    test::Play(Format("until \"{0}\"", verdicts[outcome.grade]));
    if (outcome.result.pow > 0)
      test::Play(Format("expect \"{0}(+{1})\"", player->stats->FinalPow(), outcome.result.pow));
    // The window must be gone before the next course, or its old text could satisfy the next wait.
    test::Play("tap yesButton\nuntil-absent modalPlayerResult");
  }
  // Too tired is no reason to refuse.
  EXPECT_EQ(player->stats->currentCondition, 0);
}

TEST_F(TrainingPageTest, APlayerWhoLeftIsNoLongerPicked) {
  MenuTraining::AddTrPlayerSlot(MyTeam().allPlayer.at(0));
  // Leaving and coming back first shows that the pick survives, so its absence after the
  // retirement is due to the player having left.
  test::Play("back\nuntil-state town\ntap training\nexpect train\nback\nuntil-state town");
  test::Play("retire 1\ntap training\nabsent train");
  EXPECT_EQ(MenuTraining::GetTrainingPlayerNum(), 0);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
