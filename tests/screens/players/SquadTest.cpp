/*
 * Checks the players' screens against a known roster: the sortable table, the carousel,
 * dismissals, the habit sliders and the records popup. The scripts open the screens, and the tests
 * then read the menu singletons or the players themselves.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "screens/players/MenuCharInfo.h"
#include "screens/players/MenuSelectChar.h"
#include "screens/players/MenuSelectCharList.h"
#include "screens/players/PlayerPopups.h"
#include "tests/screens/players/SquadFixture.h"

namespace drive::Career {
namespace {

using SquadTest = SquadFixture;
using testing::ElementsAre;

// Turns the sorted list into roster positions, so that an expected order can be written as plain
// numbers.
std::vector<int> TableOrder() {
  std::vector<int> order;
  for (const Ref<Player>& player : MenuSelectCharList::Instance->sortedList) order.push_back(RosterIndexOf(player));
  return order;
}

TEST_F(SquadTest, EqualPlayersKeepTheirOrderInBothDirectionsAndAnotherColumnKeepsTheDirection) {
  ShrinkRosterTo(4);
  const int powers[] = {30, 10, 30, 20}, conditions[] = {100, 400, 300, 200};
  for (int i = 0; i < 4; ++i) {
    Roster()[i]->stats->pow = powers[i];
    Roster()[i]->stats->currentCondition = conditions[i];
  }
  // Rising power gives 10, 20, then both 30s with player 0 before 2. Turned round it is 0, 2, 3,
  // 1: a plain reversal would have swapped the equal pair. Column 6 stays falling, 400 down to
  // 100.
  test::Play("tap players\ntap toTable\ntap sortTab2");
  EXPECT_THAT(TableOrder(), ElementsAre(1, 3, 0, 2));
  test::Play("tap sortTab2");
  EXPECT_THAT(TableOrder(), ElementsAre(0, 2, 3, 1));
  test::Play("tap sortTab6");
  EXPECT_THAT(TableOrder(), ElementsAre(1, 2, 3, 0));
}

TEST_F(SquadTest, TheCarouselShrinksWithTheRosterAndLeavesNoTextsBehind) {
  test::Play("tap players\nback\nretire 3\ntap players\nwait 0.1");
  const MenuSelectChar& menu = *MenuSelectChar::Instance;
  // Ten less three leaves seven cards, with two children each in uiRect. Seven cards have six
  // gaps, and startX is added on both sides.
  EXPECT_EQ(menu.charRect->ChildCount(), 7);
  EXPECT_EQ(menu.uiRect->ChildCount(), 14);
  EXPECT_EQ(menu.imgRect->ChildCount(), 7);
  EXPECT_FLOAT_EQ(menu.contentsRect->Size().x, 2 * menu.startX + 6 * menu.charInterval);
}

TEST_F(SquadTest, TheSixthPlayerCanBeDismissedButNotTheFifth) {
  ShrinkRosterTo(6);
  const std::string dismissFirst = "tap 110,300\ntap \"Records\"\ntap dismiss\nwait 0.3\n";
  test::Play("tap players\n" + dismissFirst + "tap yesButton\nuntil-absent modal\nexpect-figure players = 5");
  test::Play(dismissFirst + "expect \"at least five\"\ntap yesButton\nexpect-figure players = 5");
}

TEST_F(SquadTest, ASliderStoresAWholeWeightAndResetRestoresIt) {
  test::Play("tap players\ntap 110,300\ntap \"Habits\"");
  MenuCharPlane::Instance->statCtrSlider->SetValue(57.8f);
  // 57.8 is cut to 57, not rounded to 58.
  EXPECT_EQ(Roster()[0]->statWeight->ctr, 57);
  test::Play("tap nextBtn\ntap prevBtn");
  EXPECT_EQ(Roster()[1]->statWeight->ctr, 100);
  EXPECT_EQ(MenuCharPlane::Instance->statCtrSlider->Value(), 57);
  test::Play("tap resetHabits");
  EXPECT_EQ(Roster()[0]->statWeight->ctr, 100);
}

TEST_F(SquadTest, ThePopupShowsEachPlayersOwnRecordsOnTheTabItWasLeftOn) {
  Roster()[2]->record->SetValue(PlayerRecordType::h_hr, 77);
  TycoonStateAD::SetSelectedPlayer(Roster()[1]);
  MenuManager::Instance->OpenMenu("MenuPlayerSimpleInfo");
  // The popup is left on Records and the tab is not tapped again, so finding 77 proves both the
  // remembered tab and the other player's figures.
  test::Play("tap \"Records\"\nabsent \": 77\"\nback\nwait 0.3");
  TycoonStateAD::SetSelectedPlayer(Roster()[2]);
  MenuManager::Instance->OpenMenu("MenuPlayerSimpleInfo");
  test::Play("wait 0.3\nexpect \": 77\"");
}

}  // namespace
}  // namespace drive::Career
