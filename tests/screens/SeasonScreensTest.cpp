/*
 * Checks the day slots of the season list and the playoff outcome screen against a career moved to
 * stage 1. The first test drives a lone slot through the kinds of day, while the second writes the
 * playoff teams into the league before opening the menu, then follows the elimination marks from
 * their start to their end.
 */
#include "club/season/League.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/matchday/UIMatchTeamSlot.h"
#include "screens/season/PlayoffOutcomeMenus.h"
#include "screens/season/UIRegularMatchList.h"
#include "tests/club/CareerFixture.h"
#include "tests/support/TestNodes.h"
#include "ui/menu/MenuManager.h"

namespace drive::Career {
namespace {

class SeasonScreensTest : public CareerFixture {
 protected:
  // The career has to exist before the portraits and UI root are spawned, and the frame lets them
  // start before a test opens a menu.
  void SetUp() override {
    CareerFixture::SetUp();
    test::Spawn("children: [{use: Figure/Portraits}, {use: Kit/ui_root}]");
    test::RunFrames(1);
  }
};

TEST_F(SeasonScreensTest, ADaySlotShowsTheKindItIsGiven) {
  JumpToStage(1);
  const auto slot = test::Spawn("{Canvas: {}, children: [{use: \"Menu/Season/MenuSeasonInfo:day\"}]}")
                        ->GetComponentInChildren<UIRegularMatchSlot>();
  const struct {
    int kind;
    bool trophy;
    const char* text;
  } cases[] = {
      {UIRegularMatchSlot::kRegularDay, false, ""},
      {UIRegularMatchSlot::kSemiFinalDay, true, "Semi-final"},
      {UIRegularMatchSlot::kFinalDay, true, "Final"},
  };
  for (const auto& each : cases) {
    slot->Init(4, each.kind, false);
    EXPECT_EQ(slot->trophyImg->GetNode()->IsActiveSelf(), each.trophy) << each.kind;
    EXPECT_EQ(slot->typeTex->Text(), each.text) << each.kind;
    if (each.trophy) {
      // Trophy sprites are indexed from kind - 1, so a regular day has none to look up and is left
      // out.
      EXPECT_EQ(slot->trophyImg->GetSprite(), slot->trophyState.at(each.kind - 1)) << each.kind;
    }
  }
  EXPECT_EQ(UIRegularMatchSlot::DayKindOf(GameType::SemiFinal), UIRegularMatchSlot::kSemiFinalDay);
  EXPECT_EQ(UIRegularMatchSlot::DayKindOf(GameType::Final), UIRegularMatchSlot::kFinalDay);
  EXPECT_EQ(UIRegularMatchSlot::DayKindOf(GameType::Regular), UIRegularMatchSlot::kRegularDay);
}

TEST_F(SeasonScreensTest, TheBeatenSemiFinalistsAreStampedTogether) {
  JumpToStage(1);
  League& league = CurrentLeague();
  league.playoffSemiFinalTeamID.assign(league.teamRank.begin(), league.teamRank.begin() + 4);
  // Ranks 0 and 2 go through, which leaves semi-final slots 1 and 3 as the beaten ones expected
  // below.
  league.playoffFinalTeamID = {league.teamRank[0], league.teamRank[2]};
  const auto screen = MenuManager::Instance->OpenMenu<MenuSuccessToPlayoffSemiFinal>("MenuSuccessToPlayoffSemiFinal");
  const size_t beaten[] = {1, 3};
  for (size_t i = 0; i < 2; ++i) {
    const Handle<Image> mark = screen->eliminateMarks.at(i);
    EXPECT_EQ(mark->GetNode()->Parent(), screen->semiFinalSlots.at(beaten[i])->teamLogo->GetNode()) << i;
    // Checked before any time runs: the marks begin transparent and at double size.
    EXPECT_EQ(mark->GetColor(), Color::White().WithAlpha(0)) << i;
    EXPECT_EQ(mark->GetNode()->LocalScale(), Vec3(2)) << i;
  }
  // Both marks must be finished after the same 1.2 seconds; one stamped after the other would risk
  // still being in motion.
  test::RunSeconds(1.2f);
  for (const Handle<Image> mark : screen->eliminateMarks) {
    EXPECT_EQ(mark->GetColor(), Color::White());
    EXPECT_EQ(mark->GetNode()->LocalScale(), Vec3(1));
  }
}

}  // namespace
}  // namespace drive::Career
