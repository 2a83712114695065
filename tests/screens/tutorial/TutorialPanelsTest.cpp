/*
 * Checks single pieces of the tutorials: the house finger, the season and training panels, a tip,
 * and the start of the recruit lesson. Three of the tests build their object from YAML on the main
 * menu panel, set shared state or raise an event, and read the nodes or the state machine back.
 * The menus, flags and career are shared singletons, so tests put them into a known state before
 * they look.
 */
#include <gtest/gtest.h>

#include "club/career/UserData.h"
#include "club/season/League.h"
#include "core/flags/Flag.h"
#include "core/local/Localization.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Format.h"
#include "engine/fsm/StateMachine.h"
#include "engine/scene/templates/Templates.h"
#include "engine/text/Label.h"
#include "engine/widgets/controls/Button.h"
#include "screens/building/BuildingMenus.h"
#include "screens/club/MenuTeamInfo.h"
#include "screens/training/MenuTraining.h"
#include "screens/tutorial/FingerSteps.h"
#include "tests/drive/career/Career.h"
#include "tests/support/TestGame.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/menus/TuFsmEntity.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using drive::Career::MyTeam;

// Made on the menus' panel, so that the finger and the buttons share one canvas.
Handle<Node> Make(const std::string& name, const std::string& yaml) {
  // The name is also the key the text is stored under, so callers that make objects in a loop put
  // a number in it.
  DataFiles::AddText("Object/" + name + ".yaml", yaml);
  return Instantiate(Templates::Find("Object/" + name), MenuManager::Instance->mainMenuPanel->GetNode());
}

class TownTutorialTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nhouse hTraining01 1 1\nenter-town");
  }
};

TEST_F(TownTutorialTest, TheHouseFingerPointsAtTheSubMenuHidesOrStaysByIndex) {
  // The pause after the state is reached lets the sub menu settle, since its buttons' places are
  // compared with the finger's.
  test::Play("tap houseAnchor/hTraining01\nuntil-state houseMenu\nwait 0.5");
  const Handle<MenuBuildingSub> subMenu = MenuManager::Instance->FindMenuFromPool<MenuBuildingSub>();
  const Handle<Node> buttons[] = {subMenu->removeBtn->GetNode(), subMenu->upgradeBtn->GetNode(),
                                  subMenu->detailBtn->GetNode(), subMenu->moveBtn->GetNode()};
  // Index 3 shows the finger on the detail button and 5 hides it. Index 7 changes nothing, which
  // takes two cases to see: one with the finger shown before and one with it hidden.
  const struct {
    int targetIndex;
    bool shownBefore;
    bool shownAfter;
    Handle<Node> pointedAt;  // Empty: the finger keeps its place.
  } cases[] = {
      {3, false, true, buttons[2]},
      {5, true, false, nullptr},
      {7, true, true, nullptr},
      {7, false, false, nullptr},
  };
  int made = 0;
  for (const auto& [targetIndex, shownBefore, shownAfter, pointedAt] : cases) {
    SCOPED_TRACE(targetIndex);
    const Handle<Node> step = Make(Format("fingerStep{0}", made++), Format(R"(
SBTuaFingerToHouse: {{houseName: hTraining, fingerRect: finger, targetIndex: {0}}}
anchor: fill
children: [{{name: finger, size: 10, position: [40, 40]}}]
)",
                                                                           targetIndex));
    const Handle<Node> finger = step->Find("finger");
    finger->SetActive(shownBefore);
    const Vec3 placeBefore = finger->WorldPosition();
    bool ended = false;
    // The callback's argument is stored as it comes, so a step that ends without success fails the
    // check just like one that never ends.
    step->GetComponent<SBTuaFingerToHouse>()->Next([&](bool succeeded) { ended = succeeded; });
    test::RunFrames(2);

    EXPECT_TRUE(ended);
    EXPECT_EQ(finger->IsActiveSelf(), shownAfter);
    if (!pointedAt) {
      EXPECT_EQ(finger->WorldPosition(), placeBefore);
    } else {
      // Goes through all four buttons: the finger must be on the wanted one and off the other
      // three. Depth is dropped, as only the place on the canvas matters.
      for (const Handle<Node> button : buttons) {
        const float distance = glm::distance(Vec2(finger->WorldPosition()), Vec2(button->WorldPosition()));
        EXPECT_EQ(distance < 0.01f, button == pointedAt) << distance;
      }
    }
    step->DestroyNow();
  }
}

TEST_F(TownTutorialTest, TheSeasonPanelExplainsThePlayoffsOfItsStage) {
  const struct {
    int stage;
    const char* tip;
  } cases[] = {{0, "tip_playoff2"}, {1, "tip_playoff"}, {3, "tip_playoff"}};
  for (const auto& [stage, tip] : cases) {
    SCOPED_TRACE(stage);
    // Set before the panel is made. No frame runs between making it and reading its texts, so it
    // has to fill itself in while it is being made.
    UserData::Instance->league->stageNum = stage;
    const Handle<Node> panel = Make(Format("seasonPanel{0}", stage), R"(
UITuSeasonInfo: {}
children: [{name: tLeagueName, Label: {}}, {name: tRank, Label: {}}, {name: tipMsg, Label: {}}]
)");
    EXPECT_EQ(panel->Find("tipMsg")->GetComponent<Label>()->Text(), Localization::Get(tip));
    // GetPlayerRank counts from 0 and the panel from 1, so the leader's 0 is shown as 1.
    EXPECT_EQ(panel->Find("tRank")->GetComponent<Label>()->Text(),
              std::to_string(UserData::Instance->league->GetPlayerRank() + 1));
    panel->DestroyNow();
  }
}

TEST_F(TownTutorialTest, ATipGivesBackTheBackKeyAsItFoundIt) {
  // Starting from a blocked key as well as a free one tells giving back the old value from simply
  // unblocking.
  for (const bool blockedBefore : {true, false}) {
    SCOPED_TRACE(blockedBefore);
    MenuManager::blockBackEvent = blockedBefore;
    // Put back to 0 in each round, so that the 1 found at the end was set by this round's tip.
    Flag::Instance->SetFlag("tipMatch", 0);
    MenuManager::Instance->OpenObject("tipMatch");
    test::Play("until gotIt");
    EXPECT_TRUE(MenuManager::blockBackEvent);
    EXPECT_TRUE(TutorialMenuManager::isTipPhase);

    test::Play("tap gotIt\nuntil-absent gotIt\nwait 0.5");
    EXPECT_EQ(MenuManager::blockBackEvent, blockedBefore);
    EXPECT_FALSE(TutorialMenuManager::isTipPhase);
    EXPECT_EQ(Flag::Instance->GetFlag("tipMatch"), 1);
  }
}

// The page lets one player be picked; the panel still counts up to three, should more places be given.
TEST_F(TownTutorialTest, TheTrainingPanelSaysContinueAtEachChangeWithThreePicked) {
  // A host that counts, in place of the town's.
  TuFsmEntity::fsm->GetNode()->DestroyNow();
  // The old host's node is gone, so the shared pointer is emptied before a new host is made. The
  // two frames that follow give the new one time to start.
  TuFsmEntity::fsm = nullptr;
  // The states count the CONTINUE events: none, once, twice.
  Make("tipHost", R"(
TuFsmEntity: {}
StateMachine: {start: none, states: {none: {on: {CONTINUE: once}}, once: {on: {CONTINUE: twice}}, twice: {final: true}}}
)");
  test::RunFrames(2);
  const Handle<Node> panel = Make("trainingPanel", R"(
UITuTrainingPlayerSelect: {slots: [row0, row1, row2, row3], selectedFace: [face0, face1, face2]}
children:
  - {repeat: 4, name: "row${i}", UITrainingPlayerSelectSlot: {slot: ., stateTab: {objList: [~, mark]}}, use: Kit/player_row, active: true, children: [{name: mark}]}
  - {repeat: 3, name: "face${i}", TextureImage: {}}
)");
  const PlayerList& players = MyTeam().allPlayer;
  // Changing the list alone tells nobody, so the event is raised after it, once the new selection
  // is complete.
  const auto pick = [&](int count) {
    MenuTraining::trSelectedPlayer.assign(players.begin(), players.begin() + count);
    MenuTraining::OnTrSelectedChange.Raise();
  };
  // Two picked send nothing and three send one CONTINUE. Raising the event again with the same
  // three sends another: what counts is the number picked at each change, not the moment it
  // reaches three.
  pick(2);
  EXPECT_EQ(TuFsmEntity::fsm->ActiveStateName(), "none");
  pick(3);
  EXPECT_EQ(TuFsmEntity::fsm->ActiveStateName(), "once");
  MenuTraining::OnTrSelectedChange.Raise();
  EXPECT_EQ(TuFsmEntity::fsm->ActiveStateName(), "twice");
  EXPECT_TRUE(panel->Find("face2")->IsActiveSelf());
  // The selection is static and outlasts the panel, so it is given up here rather than left for a
  // later test.
  MenuTraining::FreeAllSlots();
}

// The recruit lesson lifts a candidate and points at him in the list: one is there also when the day's have all gone.
TEST_F(TownTutorialTest, TheRecruitLessonHasACandidateAlsoWhenTheListWasEmpty) {
  UserData& career = *UserData::Instance;
  // Both lists are emptied because the lesson may show either, depending on recruitState.
  career.entryPlayer.clear();
  career.faPlayer.clear();
  Flag::Instance->SetFlag("tutoRecruit", 0);
  ASSERT_TRUE(TutorialManager::Instance()->CheckAndStartTutorial("tutoRecruit"));
  test::Play("until \"a line-up needs ten\"");
  // Looks in the list that belongs to the current state: faPlayer for any value but 0, entryPlayer
  // for 0. A candidate in the other list would not help the lesson.
  EXPECT_FALSE((MenuTeamInfo::recruitState != 0 ? career.faPlayer : career.entryPlayer).empty());
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
