/*
 * Plays the club screens by script and checks the line-up, hiring, saving and the recruiting
 * lesson against the career data behind them. Scripts act on the screens as a user would, while
 * the tests arrange candidates, money and squad size directly in UserData beforehand. Squad size
 * decides much of it: the fixture starts with ten players, below ten a waiver can apply, and at
 * twelve there is no more room.
 */
#include <gmock/gmock.h>

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Format.h"
#include "screens/club/MenuTeamInfo.h"
#include "screens/club/recruit/MenuInstanceRecruit.h"
#include "screens/club/recruit/RecruitReports.h"
#include "tests/drive/career/Career.h"
#include "tests/support/TestGame.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace drive::Career {
namespace {

// A club of ten in its town.
class ClubScreensTest : public testing::Test {
 protected:
  void SetUp() override { test::Play("scene start\ncareer\nenter-town"); }

  // Answers whether the commands left something for the next save.
  static bool Modifies(const std::string& script) {
    // The mark is static and the set-up steps may have raised it. Clearing it first makes the
    // answer cover this script alone.
    GameCoreState::UncheckDataModified();
    test::Play(script);
    return GameCoreState::isModified;
  }
};

TEST_F(ClubScreensTest, ADropMovesTheDraggedPlayer) {
  // This is a copy, so the edits below do not change it.
  const TeamVal before = MyTeam();
  // The posSlot names count from one and the defense list from zero, so slots 2 and 7 are entries
  // 1 and 6. The drop swaps the two.
  test::Play("send CLUB\ndrag posSlot2 posSlot7");
  EXPECT_EQ(MyTeam().defense[1], before.defense[6]);
  EXPECT_EQ(MyTeam().defense[6], before.defense[1]);

  test::Play("tap \"Batting order\"\ndrag seqSlots1 seqSlots4");
  // A drop in the batting order inserts instead of swapping: the dragged player lands at entry 4,
  // and the one who was at entry 2 moves up to entry 1.
  EXPECT_EQ(MyTeam().batting[4], before.batting[1]);
  EXPECT_EQ(MyTeam().batting[1], before.batting[2]);

  const std::vector<int> order = MyTeam().batting;
  // Both drops end at screen coordinates instead of on a slot. The order must stay as it was, and
  // the slot must still have its statGroup.
  test::Play("drag seqSlots3 505,300\ndrag seqSlots3 640,20\nexpect seqSlots3/statGroup");
  EXPECT_EQ(MyTeam().batting, order);
}

TEST_F(ClubScreensTest, EveryEditReachesTheNextSave) {
  test::Play("send CLUB");
  EXPECT_TRUE(Modifies("drag posSlot2 bench"));
  EXPECT_TRUE(Modifies("tap autoButton"));
  // Opening the tab only looks at the list, so it must not count as an edit.
  EXPECT_FALSE(Modifies("tap \"Entry\""));
  EXPECT_TRUE(Modifies("tap entryPrefab/move"));
  EXPECT_TRUE(Modifies("tap standbyPrefab/move"));
  EXPECT_TRUE(Modifies("tap \"League\"\ntap details\ntap rename\ntap editShortName\ntype \"NEW\""));
}

TEST_F(ClubScreensTest, AHireNeedsRoomAndOnlyAFreeAgentsIsSavedAtOnce) {
  UserData& career = *UserData::Instance;
  // Leaves a single candidate on the page, so the recruitPrefab that the script taps is his. His
  // hire takes 90,000 of the 100,000 coins.
  career.entryPlayer = {MakeRef<Player>(PlayerGradeType::SR, 0, false)};
  MenuTeamInfo::detailState = MenuTeamInfo::kRecruit;
  EXPECT_TRUE(Modifies("coins 100000\ngems 500\nsend CLUB\ntap recruitPrefab\ntap hire\ntap ok"));
  EXPECT_EQ(career.coin.Value(), 10000);
  EXPECT_FALSE(Modifies("tap \"Free agents\"\ntap recruitPrefab\ntap hireHidden\ntap ok"));
  // The two hires have taken the club from ten to twelve. The next attempt must end with the "no
  // room" message, and must neither cost gems nor add a player.
  ASSERT_EQ(SharedControlSB::Instance->RemainPlayerForRecruit(), 0);

  test::Play("mark\ntap recruitPrefab\ntap hireHidden\nuntil \"no room\"\nexpect-change gems = 0");
  EXPECT_EQ(MyTeam().allPlayer.size(), 12u);
}

// Else a club in debt below ten would forfeit for ever. The waiver gives the cheapest new player on offer and no
// other, only to a club that is short and cannot pay him, and his price is owed: a dismissal followed by such a hire
// costs the club what any hire costs.
struct WaiverCase {
  const char* name;
  int leaving;     // retire
  bool dismisses;  // one more
  // The balance at the moment of the hire; a negative one means the club is in debt.
  int64_t coins;
  const char* hire;  // "cheap" (30,000), "dear" (60,000) or "agent" on the page, "walker" in town
  bool isHired;
};

class HireWaiverTest : public ClubScreensTest, public testing::WithParamInterface<WaiverCase> {};

TEST_P(HireWaiverTest, AClubShortOfPlayersOwesTheCheapestNewPlayerWhomItCannotPay) {
  const auto& [name, leaving, dismisses, coins, hire, isHired] = GetParam();
  UserData& career = *UserData::Instance;
  test::Play(Format("retire {0}", leaving));
  // Like one retirement this leaves nine players, but by way of a dismissal.
  if (dismisses) SharedControlSB::FiringPlayer(MyTeam().allPlayer.back());
  const Ref<Player> cheap = MakeRef<Player>(PlayerGradeType::N, 0, false);
  const Ref<Player> dear = MakeRef<Player>(PlayerGradeType::R, 0, false);
  const std::string_view kind = hire;
  // The player to be hired stands first, because entryPlayer.at(0) is read below. In the "dear"
  // case the cheap one stays on offer behind him, so the dear one is not the cheapest. For the
  // walker the page offers nobody.
  career.entryPlayer = kind == "walker" ? PlayerList{}
                       : kind == "dear" ? PlayerList{dear, cheap}
                                        : PlayerList{cheap, dear};
  career.faPlayer = {MakeRef<Player>(PlayerGradeType::SR, 0, false)};
  career.peopleEntryPlayer.clear();
  // Set after the dismissal, so the balance is the case's own figure whatever the dismissal did to
  // it. Without gems, nothing can be paid that way either.
  test::Play(Format("coins {0}\ngems 0", coins));
  const size_t players = MyTeam().allPlayer.size();

  Ref<Player> hired;
  if (kind == "walker") {
    test::Play("meet-recruit new\nwait 0.3");
    // The map was cleared above, so its first entry is the walker who has just been met.
    hired = career.peopleEntryPlayer.begin()->second;
    test::Play("tap hire\nwait 0.5");
  } else {
    MenuTeamInfo::detailState = MenuTeamInfo::kRecruit;
    // Taken before the tap, while he is still in the list of those on offer.
    hired = kind == "agent" ? career.faPlayer.at(0) : career.entryPlayer.at(0);
    test::Play(kind == "agent" ? "send CLUB\ntap \"Free agents\"\ntap recruitPrefab\ntap hireHidden\nwait 0.5"
                               : Format("send CLUB\ntap \"{0}\"\ntap hire\nwait 0.5", hired->uName()));
  }
  EXPECT_EQ(Holds(MyTeam().allPlayer, hired), isHired);
  EXPECT_EQ(MyTeam().allPlayer.size(), players + (isHired ? 1 : 0));
  // A waived hire is owed in full: -5,000 coins less 30,000 for the cheap player leaves -35,000. A
  // refused hire leaves the balance untouched.
  EXPECT_EQ(career.coin.Value(), coins - (isHired ? SharedControlSB::GetRecruitCost(hired)._cost : 0));
  EXPECT_EQ(career.gem.Value(), 0);
}

// The refusals each miss one condition. ADearerOne and AFreeAgent ask for somebody other than the
// cheapest new player, CanPayTheCheapest has 40,000 coins against a price of 30,000, and NotShort
// still has ten players. The name of each row becomes the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(, HireWaiverTest,
                         testing::Values(WaiverCase{"LockedOut", 1, false, -5000, "cheap", true},
                                         WaiverCase{"LockedOutInTown", 1, false, -5000, "walker", true},
                                         WaiverCase{"ADearerOne", 1, false, -5000, "dear", false},
                                         WaiverCase{"AFreeAgent", 1, false, -5000, "agent", false},
                                         WaiverCase{"CanPayTheCheapest", 1, false, 40000, "dear", false},
                                         WaiverCase{"NotShort", 0, false, 1000, "cheap", false},
                                         WaiverCase{"DismissedOne", 0, true, 1000, "cheap", true},
                                         WaiverCase{"DismissedOneInTown", 0, true, 1000, "walker", true}),
                         [](const testing::TestParamInfo<WaiverCase>& info) { return std::string(info.param.name); });

TEST_F(ClubScreensTest, AFormerPlayerWhoIsKeptForLaterBecomesACandidateOnce) {
  UserData& career = *UserData::Instance;
  // Emptied so that the check below can demand the veteran as the only candidate.
  career.entryPlayer.clear();
  test::Play("retire 1\nmeet-recruit former\nwait 0.3");
  const Ref<Player> veteran = career.retiredPlayers.at(0);
  EXPECT_TRUE(Modifies("tap hold"));
  // Presses the button a second time, right after the scripted tap. The veteran must still be
  // listed only once.
  MenuInstanceRecruit::Instance->OnButtonHold();
  test::Play("until-state town");
  EXPECT_THAT(career.entryPlayer, testing::ElementsAre(veteran));
  EXPECT_TRUE(career.retiredPlayers.empty());
  EXPECT_TRUE(career.peopleEntryPlayer.empty());
}

// The report of a hire moves the recruiting lesson on as it closes: at once where the lesson waits for it, and where
// the lesson waits for a tenth player only once the club has ten.
TEST_F(ClubScreensTest, ClosingAHiresReportMovesTheRecruitingLessonOn) {
  test::Play("retire 1\nflag tutoRecruit 0");
  ASSERT_EQ(MyTeam().allPlayer.size(), 9u);
  // Replaces the lesson with three bare states in a ring. Every NEXT has a target, so one event
  // too many shows up as a wrong state.
  engine::DataFiles::AddText("Tutorial/tutoRecruit.yaml", R"(
use: Kit/tutorial:root
StateMachine:
  start: waitForOK
  states:
    waitForOK: {on: {NEXT: waitFor10Player}}
    waitFor10Player: {on: {NEXT: recruitLineUp}}
    recruitLineUp: {on: {NEXT: waitForOK}}
)");
  TutorialManager& tutorials = *TutorialManager::Instance();
  ASSERT_TRUE(tutorials.CheckAndStartTutorial("tutoRecruit"));
  // The first report finds the lesson in waitForOK and moves it on with only nine players. The
  // second finds it waiting for the tenth and must leave it there. Before the third a hire makes
  // ten, so closing the report reaches recruitLineUp.
  const struct {
    const char* hire;
    const char* after;
  } cases[] = {
      {"", "tutoRecruit.waitFor10Player"},
      {"", "tutoRecruit.waitFor10Player"},
      {"hire 1", "tutoRecruit.recruitLineUp"},
  };
  for (const auto& [hire, after] : cases) {
    SCOPED_TRACE(after);
    test::Play(hire);
    // Opens the report directly for the last player in the list, also in the rounds without a
    // hire, because it is the closing that is tested.
    MenuManager::Instance->OpenObject<ModalRecruitReport>("modalRecruitReport")->Init(MyTeam().allPlayer.back());
    test::Play("wait 0.5\ntap ok\nwait 0.5");
    EXPECT_TRUE(tutorials.IsInTutorialState(after));
  }
}

}  // namespace
}  // namespace drive::Career
