/*
 * Checks which flow event the rules send when the user returns and when a match ends, and that the
 * greetings in the town lead on to it. FlowProbe catches the events, while the conditions are set
 * directly as static flags of Rules or as the score of a match.
 */
#include "tests/town/TownFixture.h"

namespace drive::Career {
namespace {

using FlowBranchesTest = CareerFixture;

TEST_F(FlowBranchesTest, AVisitBeginsWithOneNoticeAtATime) {
  FlowProbe flow({"NEW_SEASON_POP", "RETRY_SEASON_POP", "WELCOME", "REVIEW", "EXIT"});
  const auto visit = [&] {
    Rules::CheckReturnVisit();
    return flow.Take();
  };
  // All three notices are due at once, yet each visit may show just one, in the order listed
  // below, and a fourth visit shows none.
  Rules::openNewSeason = Rules::openRetrySeason = Rules::isRVisit = true;
  for (const char* event : {"NEW_SEASON_POP", "RETRY_SEASON_POP", "WELCOME", ""}) EXPECT_EQ(visit(), event);

  JumpToStage(1);
  EXPECT_EQ(visit(), "REVIEW");
  // Declining sends the flow on and also keeps the next visit from asking again.
  Rules::DontReview();
  EXPECT_EQ(flow.Take(), "EXIT");
  EXPECT_EQ(visit(), "");
}

TEST_F(FlowBranchesTest, OnlyALeadWithoutAForfeitIsAWin) {
  FlowProbe flow({"WIN", "LOSE"});
  const struct {
    int own, other;
    bool forfeit;
    // A draw counts as a loss, and so does a lead of 4 to 3 after a forfeit.
    const char* event;
  } cases[] = {{4, 3, false, "WIN"}, {3, 3, false, "LOSE"}, {2, 3, false, "LOSE"}, {4, 3, true, "LOSE"}};
  for (const GameType type : {GameType::Sudden, GameType::Friendly}) {  // At home and away.
    for (const auto& [own, other, forfeit, event] : cases) {
      SetUpMatch(type);
      SetScore(own, other);
      Match().myTeamIsNotEnoughPlayerLose = forfeit;
      Rules::BranchWinLose();
      EXPECT_EQ(flow.Take(), event) << own << " to " << other;
    }
  }
}

using NoticesTest = TownFixture;

TEST_F(NoticesTest, EachGreetingLeadsToTheTown) {
  for (bool* isDue : {&Rules::isRVisit, &Rules::openNewSeason, &Rules::openRetrySeason}) {
    *isDue = true;
    // Entering the state again makes the flow look at the one flag that was just set.
    FsmEntity::currentFsm->GoToState("arrive");
    test::Play("tap yesButton\nuntil-state town\nwait 0.3");
    // A flag left set would bring the same greeting back.
    EXPECT_FALSE(*isDue);
  }
}

}  // namespace
}  // namespace drive::Career
