/*
 * Runs small tutorials written as text and checks how they advance, branch, end and clean up, and
 * how the menus and the button ring they use behave. The fixture starts the tutorial "first"
 * before each test, so even the menu tests run with it active. Its actions write their progress to
 * the flag "stage", which the tests read to learn how far a step has come. Time matters, since one
 * action waits 2 s.
 */
#include <gmock/gmock.h>

#include "engine/assets/data/DataFiles.h"
#include "engine/scene/templates/Scenes.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

namespace VellPackage {
namespace {

class TutorialTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame();
    // An action with chainToNext hands over by itself, while one without it waits for
    // NextTutorial. So the step sets stage to 1, waits 2 s and sets 2 unaided, then needs one call
    // for 3 and another to leave for count.
    DataFiles::AddText("Tutorial/first.yaml", R"(
use: Kit/tutorial:root
with: {flags: [disablePan]}
StateMachine:
  start: steps
  states:
    steps: {do: [step: steps], on: {NEXT: count, AWAY: away}}
    away: {on: {BACK: steps}}
    count: {do: [PMTuFlag: {target: Flag, actionType: Add, flagName: runs, value: 2}], on: {NEXT: end}}
    end: {do: [endTutorial: second]}
steps:
  - name: steps
    use: Kit/tutorial:step
    MenuOptTutoAction: {}
    TuaSetInstantFlag: {flagName: stage, flagValue: 1, chainToNext: true}
    TuaDelay: {waitTime: 2, chainToNext: true}
    TuaSetInstantFlag#2: {flagName: stage, flagValue: 2}
    TuaSetInstantFlag#3: {flagName: stage, flagValue: 3}
)");
    DataFiles::AddText("Tutorial/second.yaml", R"(
TutorialEntity: {completeFlagAtStart: true}
StateMachine: {start: only, states: {only: {final: true}}}
)");
    tutorials = TutorialManager::Instance();
    // Stops here if the tutorial does not start, since the checks in the tests would mean nothing
    // without it.
    ASSERT_TRUE(tutorials->CheckAndStartTutorial("first"));
    // Lets the first actions run, so that stage is 1 and the wait has begun when a test takes
    // over.
    test::RunFrames(2);
  }

  Handle<TutorialManager> tutorials;
};

TEST_F(TutorialTest, StepsChainWaitAndEndInTheLinkedTutorial) {
  // A tutorial cannot start while another one is running.
  EXPECT_FALSE(tutorials->CheckAndStartTutorial("second"));
  tutorials->NextTutorial();
  EXPECT_EQ(tutorials->GetFlag("stage"), 1) << "a waiting step cannot be skipped";
  test::RunSeconds(2.1f);
  EXPECT_EQ(tutorials->GetFlag("stage"), 2);
  tutorials->NextTutorial();
  EXPECT_EQ(tutorials->GetFlag("stage"), 3);
  tutorials->NextTutorial();
  EXPECT_EQ(tutorials->TutorialStateName(), "first.count");
  // The action adds 2 instead of setting it, so entering the state twice would show as 4.
  EXPECT_EQ(Flag::Instance->GetFlag("runs"), 2);

  test::RunSeconds(1);
  // From count this leads to the end state, whose action ends "first" and starts "second" in one
  // go.
  tutorials->NextTutorial();
  EXPECT_EQ(tutorials->TutorialName(), "second");
  EXPECT_EQ(tutorials->GetFlag("disablePan"), 0);
  // Already complete although nobody has stepped through it, because completeFlagAtStart marks it
  // on starting.
  EXPECT_TRUE(tutorials->CheckTutorialCompleted("second"));

  tutorials->EndTutorial("first");
  EXPECT_FALSE(tutorials->IsInTutorial());
  EXPECT_FALSE(tutorials->CheckAndStartTutorial("unknown"));
}

TEST_F(TutorialTest, StatesAreMatchedByTutorialAndStep) {
  // An empty text matches whatever is running, but empty entries in a list, as in ";", match
  // nothing. Names must match whole, so "fir" fails; one matching entry of a list is enough, and
  // parts after the step are ignored.
  const std::pair<const char*, bool> cases[] = {
      {"", true},     {"first", true},         {"first.steps", true},      {"first.count", false},
      {"fir", false}, {"second; first", true}, {"first.steps.more", true}, {";", false},
  };
  for (const auto& [states, matches] : cases) EXPECT_EQ(tutorials->IsInTutorialState(states), matches) << states;
}

TEST_F(TutorialTest, AStepClosedWhileItWaitsRunsAgainWhenReopened) {
  tutorials->SendEvent("AWAY");
  test::RunSeconds(1);
  tutorials->SendEvent("BACK");
  // Counted from the return, this is just over the full wait of 2 s, so the step may start its
  // wait anew.
  test::RunSeconds(2.1f);
  EXPECT_EQ(tutorials->GetFlag("stage"), 2);
}

TEST_F(TutorialTest, FlagsOfATutorialEndedByASceneLoadDoNotReachTheNext) {
  EXPECT_EQ(tutorials->GetFlag("disablePan"), 1);
  Scenes::Load("Empty");
  // Being ended by a scene load does not count as completing the tutorial.
  EXPECT_FALSE(tutorials->CheckTutorialCompleted("first"));
  ASSERT_TRUE(tutorials->CheckAndStartTutorial("second"));
  EXPECT_EQ(tutorials->GetFlag("disablePan"), 0);
}

TEST_F(TutorialTest, TheBackKeyTurnsATipsPagesAndThenClosesIt) {
  test::SpawnOnCanvas(R"(
TutorialMenuPanel: {}
children:
  - name: tip
    active: false
    MenuTuto: {backControl: InvokeBackEvent, menuTarget: [[tipText, Scale]], contentsCode: [ok, cancel], endAndClose: true}
    children: [{name: tipText, size: [200, 40], use: Kit/text}]
)");
  const Handle<Menu> tip = TutorialMenuManager::Instance()->OpenMenu("tip");
  // The first back only turns from "OK" to the second page; the next one, on the last page, closes
  // the tip, which then gets time to finish closing.
  test::Play("wait 0.5\nexpect \"OK\"\nback\nwait 0.1\nexpect \"Cancel\"\nback\nwait 0.5");
  EXPECT_EQ(tip->LifeStep(), MenuLifeStep::Dead);
}

TEST_F(TutorialTest, AMenuPutAwayWithTheOthersOpensAgain) {
  const Handle<Node> canvas = test::SpawnOnCanvas(R"(
TutorialMenuPanel: {}
children:
  - {name: hint, active: false, MenuImmediatlyCommon: {}}
  - {name: arrow, size: [40, 40]}
)");
  TutorialMenuManager& menus = *TutorialMenuManager::Instance();
  const Handle<Menu> hint = menus.OpenMenu("hint");
  // Puts away the arrow too, which is no menu but lies under the same panel.
  menus.DisableAllMenu();
  EXPECT_FALSE(hint->GetNode()->IsActiveSelf());
  EXPECT_FALSE(canvas->Find("arrow")->IsActiveSelf());
  EXPECT_EQ(hint->LifeStep(), MenuLifeStep::Dead);
  // The same menu must come back to life, not a second one, so handles taken earlier stay good.
  EXPECT_EQ(menus.OpenMenu("hint"), hint);
  EXPECT_EQ(hint->LifeStep(), MenuLifeStep::Live);
  EXPECT_TRUE(hint->GetNode()->IsActive());
}

// The ring of a pointing step takes the size of its button, as the button's label differs by language.
TEST_F(TutorialTest, ASpotTakesTheSizeOfItsButtonOnAScaledCanvas) {
  test::Spawn("use: Kit/ui_root");  // the menu manager, which knows the buttons by name
  const Handle<Node> canvas = test::SpawnOnCanvas(R"(
children:
  - name: page
    scale: [2, 2, 1]
    children: [{name: order, size: [90, 50], Button: {}, NamedButton: orderTab}]
  - {name: spot, size: [132, 88], TuSpotFit: {buttonName: orderTab, target: spot, margin: 8}}
)");
  test::RunFrames(2);
  // The page doubles the button to 180 by 100, and the margin of 8 on each side makes that 196 by
  // 116. The size the spot was given at first is overwritten.
  EXPECT_EQ(canvas->Find("spot")->Size(), Vec2(196, 116));
}

}  // namespace
}  // namespace VellPackage
