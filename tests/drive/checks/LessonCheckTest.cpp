/*
 * Boots a test game, spoils one thing at a time on a small lesson and expects CheckLessonPanels to
 * raise a fault with the matching words. StartLesson lays out a step and a page that give no
 * fault, and the case table then moves or shows nodes in that one scene. The later tests cover a
 * shaded result, a dialog that the step does not own, a house in the town and the list of step
 * names. Faults are read from a FaultCapture, which has to exist before the check runs.
 */
#include <gmock/gmock.h>

#include "club/career/UserData.h"
#include "club/roster/Player.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Fault.h"
#include "engine/scene/templates/Scenes.h"
#include "screens/cards/UIPlayerSlot.h"
#include "tests/drive/checks/LessonCheck.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "town/view/FieldManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

// The lesson check fails the scripts whose lessons hide what they speak of: each of its checks must see a bad panel.
namespace drive {
namespace {

using namespace engine;
using testing::HasSubstr;
namespace softball = VellPackage::Tycoon::Adoptor::SoftBall;

// A step of the gift lesson's name, so that what its words speak of is known: its words at the top, its frame on the
// page's button in the middle. The page holds the coins, what the words speak of, a shade and a toast, all clear of the
// step until a case moves them.
Handle<Node> StartLesson() {
  test::BootGame();
  test::Spawn("use: Kit/ui_root");
  test::Spawn("use: Figure/Portraits");
  // Registers the lesson's text under the name that CheckAndStartTutorial asks for below, so it
  // has to come first. The shade is fully transparent, which keeps the step itself from dimming
  // anything.
  DataFiles::AddText("Tutorial/checked.yaml", R"(
use: Kit/tutorial:root
StateMachine: {start: look, states: {look: {do: [step: giftPut]}}}
steps:
  - name: giftPut
    use: Kit/tutorial:step
    with: {shade: white/0}
    children:
      - {use: Kit/tutorial:speech, with: {key: ok, side: top}}
      - {name: spot, size: [120, 60], position: [0, -100], Panel: {color: white/0}, OnButtonToNamed: {buttonName: put}}
      - {name: finger, position: [300, -200], children: [{size: 60, Panel: {}}]}
      - {name: facts, size: [200, 100], position: [-400, 0], Panel: {}}
      - {name: lifted, use: Kit/player_row, active: true, anchor: [0.5, 0.5, 0.5, 0.5], pivot: [0.5, 0.5], position: [400, 0]}
)");
  // The button put has the size and the position of the step's spot, so the frame starts out
  // exactly on it. The cover is 200 by 100 on the same centre, 40 wider on each side and 20 taller
  // above and below, so once shown it hides the whole button. The page's row is 200 away from the
  // step's lifted card.
  const Handle<Node> page = test::SpawnOnCanvas(R"(
children:
  - {name: put, size: [120, 60], position: [0, -100], Panel: {}, Button: {}, NamedButton: put}
  - {name: wallet, size: [160, 48], position: [-500, -300], Panel: {}}
  - {name: _sCost, size: [160, 48], position: [500, -300], Panel: {}}
  - {name: cover, active: false, size: [200, 100], position: [0, -100], Panel: {color: black/0.5}}
  - name: toaster
    children: [{name: displayAnchor, active: false, children: [{size: [400, 56], Panel: {}}]}]
  - {name: row, use: Kit/player_row, active: true, anchor: [0.5, 0.5, 0.5, 0.5], pivot: [0.5, 0.5], position: [400, 200]}
)");
  // An EXPECT, since a fatal ASSERT returns without a value and cannot stand in a function that
  // returns a Handle.
  EXPECT_TRUE(VellPackage::TutorialManager::Instance()->CheckAndStartTutorial("checked"));
  // The step has to be on the screen before FindNode looks for it.
  test::RunSeconds(1);
  // The lifted card and the page's card show two players.
  const std::vector<Ref<softball::Player>>& players = softball::UserData::Instance->MyTeam()->allPlayer;
  // The two cards need different players, or the lifted one would not lie over another player's
  // card. at() throws if the team has fewer than two.
  Scenes::FindNode("giftPut")->Find("lifted")->GetComponent<softball::UIPlayerSlot>()->Init(players.at(0), false);
  page->Find("row")->GetComponent<softball::UIPlayerSlot>()->Init(players.at(1), false);
  test::RunFrames(2);
  return page;
}

// All cases share one scene and nothing is put back between them, so each change stays for the
// cases after it. That is why the clean case comes first, and why a bad case asks only that its
// own fault is among those reported. A new case has to reckon with where the earlier ones left the
// nodes.
TEST(LessonCheckTest, EachCheckReportsABadPanel) {
  const Handle<Node> page = StartLesson();
  const Handle<Node> step = Scenes::FindNode("giftPut");
  const Handle<Node> speech = step->Find("speech");
  // Gives the node the world position of the words; it does not change the drawing order.
  const auto under = [&](const Handle<Node>& node) { node->SetWorldPosition(speech->WorldPosition()); };
  // A null told means that the case must raise no fault at all; otherwise it is a part of the
  // expected message.
  const struct {
    const char* bad;
    std::function<void()> make;
    const char* told;
  } cases[] = {
      {"nothing", [] {}, nullptr},
      {"the frame under the words", [&] { under(step->Find("spot")); }, "covers its own spot"},
      {"the finger over the coins",
       [&] { step->Find("finger")->SetWorldPosition(page->Find("wallet")->WorldPosition()); },
       "lays its finger over the wallet"},
      {"the words over the coins", [&] { under(page->Find("wallet")); }, "covers the wallet"},
      {"the words over what they speak of", [&] { under(page->Find("_sCost")); }, "_sCost that its words speak of"},
      {"a shade over its button", [&] { page->Find("cover")->SetActive(true); }, "dims its target put under"},
      {"a panel of its own over what the words speak of",
       [&] { page->Find("_sCost")->SetWorldPosition(step->Find("facts")->WorldPosition()); }, "lays a panel over the "},
      {"a lifted card over another player's",
       [&] { page->Find("row")->SetWorldPosition(step->Find("lifted")->WorldPosition()); }, "over another card"},
      {"the words over a lifted card", [&] { under(step->Find("lifted")); }, "covers its own card"},
      {"the frame beside its button",
       [&] {
         // Takes the button from -100 to -260. That is 160 down, more than its height of 60, so it
         // leaves its former place entirely.
         page->Find("put")->SetAnchoredPosition({0, -260});
       },
       "beside its target put"},
      {"a toast over the words",
       [&] {
         // The anchor is inactive in the page's layout, so no toast shows in the cases before this
         // one.
         const Handle<Node> toast = page->Find("toaster/displayAnchor");
         toast->SetActive(true);
         toast->SetWorldPosition(speech->WorldPosition());
       },
       "has a toast drawn over its words"},
  };
  for (const auto& [bad, make, told] : cases) {
    SCOPED_TRACE(bad);
    // A new capture for each case, so that a fault told earlier cannot satisfy a later one.
    const FaultCapture capture;
    make();
    // Lets frames run, so that the check sees the changed scene and not the one before make().
    test::RunSeconds(0.5f);
    CheckLessonPanels();
    if (told) {
      EXPECT_THAT(capture.Faults(), testing::Contains(HasSubstr(told)));
    } else {
      EXPECT_THAT(capture.Faults(), testing::IsEmpty());
    }
  }
}

// A step that says its words over the fans' result, which it must leave undimmed; a dialog that opens after it is no
// page of its own, so the step stands aside under it, and is reported if drawn all the same.
TEST(LessonCheckTest, AStepThatDimsWhatItNamesOrStaysOverAStrangeDialogIsReported) {
  test::BootGame();
  // The dialog is only declared here; it stays closed until OpenMenu below.
  test::Spawn("{use: Kit/ui_root, dialogs: [{name: Strange, MenuImmediatlyCommon: {}, size: [300, 200], Panel: {}}]}");
  // Unlike giftPut above, this step passes no shade, so the template's own one applies and dims
  // the result under it.
  DataFiles::AddText("Tutorial/checked.yaml", R"(
use: Kit/tutorial:root
StateMachine: {start: look, states: {look: {do: [step: mediaDone]}}}
steps:
  - {name: mediaDone, use: Kit/tutorial:say, with: {key: ok, side: top}}
)");
  test::SpawnOnCanvas("children: [{name: modalFan, children: [{name: panel, size: [200, 100], Panel: {}}]}]");
  ASSERT_TRUE(VellPackage::TutorialManager::Instance()->CheckAndStartTutorial("checked"));
  test::RunSeconds(1);
  {
    // The block ends this capture before the next one begins, which keeps the fault about the
    // shade out of the later expectations.
    const FaultCapture capture;
    CheckLessonPanels();
    EXPECT_THAT(capture.Faults(), testing::Contains(HasSubstr("modalFan/panel that its words name")));
  }
  // The check above has already seen the step, so this dialog counts as one that opened after it.
  VellPackage::MenuManager::Instance->OpenMenu("Strange");
  test::RunSeconds(0.5f);
  // No words on the screen shows that the step stood aside by itself.
  EXPECT_THAT(VellPackage::TutorialMenuManager::Instance()->WordsOnScreen(), testing::IsEmpty());
  const FaultCapture capture;
  CheckLessonPanels();
  EXPECT_THAT(capture.Faults(), testing::Not(testing::Contains(HasSubstr("Strange"))));
  // Forces the step back over the dialog. The check follows with no frame in between, so nothing
  // can move the step aside again first.
  VellPackage::TutorialMenuPanel::StandAside(false);
  CheckLessonPanels();
  // The same capture held no fault about Strange a moment ago, so this one comes from the second
  // check.
  EXPECT_THAT(capture.Faults(),
              testing::Contains(HasSubstr("drawn over ui/canvas/dialogs/Strange, which is not its own")));
}

TEST(LessonCheckTest, AHouseThatALessonPointsAtIsBroughtIntoViewAndReportedOffIt) {
  test::BootGame("start");
  // Naming tutoTraining leaves that one tutorial open while `career` marks the others as
  // completed. The house is placed before the town loads, so the lesson has something to point at.
  test::Play("career tutoTraining\nhouse hTraining01 1 3\nenter-town");
  const auto lessons = VellPackage::TutorialManager::Instance();
  // Entering the town may already have started the lesson, so it is started by hand only if none
  // is running.
  if (!lessons->IsInTutorial()) {
    ASSERT_TRUE(lessons->CheckAndStartTutorial("tutoTraining"));
  }
  test::Play("until \"Tap it to look inside\"\nwait 0.5");
  {
    const FaultCapture capture;
    CheckLessonPanels();
    EXPECT_THAT(capture.Faults(), testing::IsEmpty());
  }
  const FaultCapture capture;
  // Moves the house itself and leaves the lesson alone, so only the house's place can cause the
  // fault. The node's name ends in (Clone), while the fault names the plain house ID.
  Scenes::FindNode("hTraining01(Clone)")->SetWorldPosition(Vec3(0, 0, 500));
  test::RunFrames(2);
  CheckLessonPanels();
  EXPECT_THAT(capture.Faults(), testing::Contains(HasSubstr("hTraining01 off the screen")));
}

TEST(LessonCheckTest, EveryStepThatItSpeaksOfIsALessonsStep) {
  test::BootGame();
  EXPECT_THAT(UnknownSpokenOfSteps(), testing::IsEmpty());
  // Puts a lesson with the single step equipHello in the place of tutoPlayerInfo4, so three steps
  // that the check's lists name are gone. ElementsAre also fixes the order in which they are told.
  DataFiles::AddText("Tutorial/tutoPlayerInfo4.yaml", "steps: [{name: equipHello}]");
  EXPECT_THAT(UnknownSpokenOfSteps(), testing::ElementsAre("equipGear", "equipHow", "equipUse"));
}

}  // namespace
}  // namespace drive
