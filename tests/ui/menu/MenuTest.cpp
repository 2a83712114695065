/*
 * Exercises the menu system from opening to scene change: tween timing, packages of menus set by
 * state machine, the back key, modals, nested pauses, the loading cover and buttons that depend on
 * flags. Most tests spawn a UI root through Manager, and those that need a graph add one through
 * Machine. The constructor boots a fresh game for each test, since the managers are singletons and
 * several tests change static state or data files.
 */
#include <gtest/gtest.h>

#include "core/flags/Flag.h"
#include "core/fsm/InitSceneFromPM.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Time.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/buttons/FlagButton.h"
#include "ui/modal/MenuModal.h"
#include "ui/transition/MenuCoverSceneLoad.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage {

// A scene set-up that keeps its callback instead of running it, so the test decides when the scene
// counts as ready.
class SlowSceneSetUp : public InitSceneFromPM {
 public:
  // Static because the scene load creates the instance, and the test has no handle to it.
  static inline Action finish;

  void InitScene(Action callback) override { finish = std::move(callback); }
};

namespace {

// Opens from x = -100 after a delay of 0.2 s, rests at 0 and closes to 100.
constexpr const char* kSlidingMenu = R"(MenuTweenOpen: {menuTarget: [
    {mainTarget: ., useLocalPos: true, delay: 0.2, openiningTime: 0.5, closingTime: 0.3,
     _openState: {pos: [-100, 0]}, _closeState: {pos: [100, 0]}},
    {mainTarget: ., openiningTime: 0.6}]})";

class MenuTest : public testing::Test {
 protected:
  MenuTest() { test::BootGame(); }

  // The argument is the inside of a YAML list, so several pages are parted by commas. The back
  // menu is the one that the back key opens when no active menu can be closed.
  static MenuManager& Manager(const std::string& menus = "") {
    test::Spawn("{use: Kit/ui_root, with: {backMenu: modalSimple}, pages: [" + menus + "]}");
    return *MenuManager::Instance;
  }
  // Lists the names in the manager's order, each followed by a space, hence the trailing spaces in
  // the expected strings.
  static std::string Active() {
    std::string names;
    for (const Handle<Menu> menu : MenuManager::Instance->ActiveMenus()) names += menu->Name() + " ";
    return names;
  }
  static Handle<StateMachine> Machine(const std::string& states) {
    const Handle<Node> node = test::Spawn("StateMachine: {start: a, states: {" + states + "}}");
    // The machine must outlive the scenes that its own states load.
    node->KeepAcrossScenes();
    test::RunFrames(2);
    return node->GetComponent<StateMachine>();
  }
};

TEST_F(MenuTest, TheLongestTweenEndsEachStepAndReopeningGoesOnFromWhereItIs) {
  MenuManager& manager = Manager(std::string("{name: A, ") + kSlidingMenu + "}");
  const Handle<Menu> menu = manager.OpenMenu("A");
  // The first target needs 0.2 + 0.5 = 0.7 s and the second 0.6 s. At 0.65 s the menu must
  // therefore still be opening, and at 0.75 s it is live.
  test::RunSeconds(0.65f);
  EXPECT_EQ(menu->LifeStep(), MenuLifeStep::Opening);
  test::RunSeconds(0.1f);
  EXPECT_EQ(menu->LifeStep(), MenuLifeStep::Live);

  manager.CloseMenu("A");
  test::RunSeconds(0.1f);
  manager.OpenMenu("A");
  // Closing had moved the menu from 0 towards 100. Reopening goes on from there; a fresh start
  // would put it at -100.
  EXPECT_GT(menu->GetNode()->LocalPosition().x, 0);
  test::RunSeconds(1);
  EXPECT_EQ(menu->LifeStep(), MenuLifeStep::Live);

  manager.CloseMenu("A");
  // The delay belongs to opening alone, so the 0.3 s of closing are over by now.
  test::RunSeconds(0.35f);
  EXPECT_FALSE(menu->GetNode()->IsActive());

  manager.OpenMenu("A");
  // Switched off in the middle of opening, the menu must not be brought to life by what is left of
  // its tween.
  manager.DisableAllMenuInPool();
  test::RunSeconds(1);
  EXPECT_EQ(menu->LifeStep(), MenuLifeStep::Dead);
}

TEST_F(MenuTest, ASlideStartsHalfTheCanvasHalfThePartAndAMarginFromTheMiddle) {
  MenuManager& manager = Manager(R"({name: A, MenuTweenOpen: {menuTarget: [[left, FromLeft], [up, FromUp]]}, children: [
      {name: left, size: [200, 100], pivot: [0, 0.5]}, {name: up, size: [200, 100], pivot: [0.5, 1]}]})");
  const Handle<Node> menu = manager.OpenMenu("A")->GetNode();
  // A canvas of 1280 by 720 units at 0.01 world units each; the pivot is what is placed.
  EXPECT_NEAR(menu->Find("left")->WorldPosition().x, -(640 + 100 + 100) * 0.01f, 1e-4f);
  // In numbers, the left part starts at -8.4 and the upper one at 5.1. Their pivots lie on an
  // edge, yet the distance is still reckoned with half the size.
  EXPECT_NEAR(menu->Find("up")->WorldPosition().y, (360 + 50 + 100) * 0.01f, 1e-4f);
}

TEST_F(MenuTest, PackagesReplaceThePagesAndMirrorByDepth) {
  MenuManager& manager = Manager(std::string("{each: [A, B, Bar], name: $item, ") + kSlidingMenu + "}");
  const auto machine = Machine(R"(a: {do: {menus: [A, Bar], depth: 1}, on: {GO: b}},
                                  b: {do: {menus: [B, Bar], depth: 2}, on: {GO: a}})");
  const auto x = [&](const char* name) { return manager.FindMenuFromPool(name)->GetNode()->LocalPosition().x; };
  // Going deeper, the new page starts at -100 and the old one ends there; going back, both use
  // 100. Bar is in both packages and stays open, so it precedes the new page in the order.
  for (const auto& [active, coming, leaving, from] :
       {std::tuple("Bar B ", "B", "A", -100), {"Bar A ", "A", "B", 100}}) {
    test::RunSeconds(1);
    machine->SendEvent("GO");
    EXPECT_EQ(Active(), active);
    EXPECT_EQ(x(coming), from);
    test::RunSeconds(1);
    EXPECT_EQ(x(leaving), from);
  }
  // The flag is static, so leaving it set would mirror menus opened later.
  EXPECT_FALSE(Menu::isReverseOpen);
}

TEST_F(MenuTest, TheBackKeyWalksDownTheActiveMenusAndThenOpensTheDefaultOne) {
  MenuManager& manager = Manager(R"(
      {name: Top, MenuImmediatlyCommon: {menuIndexType: AlwaysTop, backControl: CloseMenu, menuLifeType: Instant}},
      {name: Page, MenuImmediatlyCommon: {backControl: CloseMenu}}, {name: Bar, MenuImmediatlyCommon: {}})");
  // Page is opened twice, but the second call neither adds it again nor moves it. Top comes last
  // although it was opened first, because of AlwaysTop.
  for (const char* name : {"Top", "Page", "Bar", "Page"}) manager.OpenMenu(name);
  MenuManager::blockBackEvent = true;
  test::Play("back");
  EXPECT_EQ(Active(), "Page Bar Top ");
  EXPECT_EQ(manager.GetTopMenuOfPanel(false)->Name(), "Top");

  MenuManager::blockBackEvent = false;
  // Top closes first, then Page, passing over Bar, which has no backControl. When Bar alone is
  // left, the key opens modalSimple above it.
  for (const char* left : {"Page Bar ", "Bar ", "Bar modalSimple "}) {
    test::Play("back");
    EXPECT_EQ(Active(), left);
  }
  // An Instant menu leaves the pool when it closes, while the other stays there for reuse.
  EXPECT_FALSE(manager.FindMenuFromPool("Top"));
  EXPECT_TRUE(manager.FindMenuFromPool("Page"));
}

TEST_F(MenuTest, AModalTakesOneAnswerAndClosesItselfAlone) {
  Manager();
  std::string answers;
  const auto older = OpenModal("modal", {.yesCaption = "Yes", .yesCallback = [&] { answers += "older "; }});
  const auto newer = OpenModal(
      "modal",
      {.yesCaption = "Yes", .yesCallback = [&] { answers += "yes "; }, .noCallback = [&] { answers += "no "; }});
  // Without a caption the button is hidden, even though a callback was given for it.
  EXPECT_FALSE(newer->noButton->GetNode()->IsActive());
  newer->yesButton->Click();
  // The second click and the back key come after the answer and must not add another, whether yes
  // or no.
  newer->yesButton->Click();
  newer->OnBackEvent();
  test::RunSeconds(0.5f);
  EXPECT_EQ(answers, "yes ");
  // The handle becomes empty once the closed modal is destroyed. The older one shares its template
  // and must stay untouched.
  EXPECT_FALSE(newer);
  EXPECT_EQ(older->LifeStep(), MenuLifeStep::Live);
}

TEST_F(MenuTest, PausesNest) {
  Time::SetScale(2);
  // A Resume without a Pause must change nothing, or the count would be off for the pauses that
  // follow.
  PauseGame::Resume();
  PauseGame::Pause();
  PauseGame::Pause();
  PauseGame::Resume();
  EXPECT_EQ(Time::Scale(), 0);
  PauseGame::Resume();
  // The scale from before the first pause comes back, here 2 and not the usual 1.
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(MenuTest, ALoadBehindARaisedCoverWaitsForTheSetUpAndEndsThePause) {
  Register<SlowSceneSetUp>();
  DataFiles::AddText("Scene/Slow.yaml", "SlowSceneSetUp: {}");
  // Together with the call in state b this makes two pauses, and the finished load must end both.
  PauseGame::Pause();
  // State a leaves the cover raised, so the load in b starts behind it. It goes through Empty and
  // stays there for 2 s, even though the game is paused.
  const auto machine = Machine(R"(a: {do: {load: Empty, manualCloseCover: true}, then: b},
      b: {do: [{call: PauseGame.Pause}, {load: Slow, interSceneName: Empty, interSceneStayTime: 2, finishEvent: IN}],
          on: {IN: c}}, c: ~)");
  test::RunSeconds(2);
  EXPECT_EQ(Scenes::ActiveName(), "Empty");
  test::RunSeconds(2);
  ASSERT_TRUE(SlowSceneSetUp::finish);
  // The scene is loaded, but until the set-up calls back, the cover stays up and the back key
  // stays blocked.
  EXPECT_TRUE(MenuManager::blockBackEvent);
  EXPECT_TRUE(MenuCoverSceneLoad::Instance->IsOpen());

  SlowSceneSetUp::finish();
  test::RunFrames(2);
  EXPECT_EQ(machine->ActiveStateName(), "c");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(MenuManager::blockBackEvent);
  EXPECT_FALSE(MenuCoverSceneLoad::Instance->IsOpen());
}

TEST_F(MenuTest, WithoutACoverTheCallbackRunsAtOnce) {
  // Replaces the cover's template with an empty one, so there is nothing to raise. The callback
  // must still run, or a load waiting for it would never start.
  DataFiles::AddText("Cover/cover.yaml", "{}");
  bool ran = false;
  MenuCoverSceneLoad::OpenCover([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(MenuTest, TheStartPageLoadsItsSceneOnce) {
  // The tap calls OnButtonStart twice, like a double press, and the scene must still load once.
  // The button is hidden until the waiting time of 1 s is over.
  test::SpawnOnCanvas(R"({MenuStartPage: {openOnEnable: true, waitTimeForLive: 1, loadingSceneName: MenuShowRoom},
      children: [{name: startBtnObject, size: 80, Panel: {}, tap: [MenuStartPage.OnButtonStart, MenuStartPage.OnButtonStart]},
                 {name: loadingObject, children: [{name: progressImage, Image: {}}]}]})");
  int loads = 0;
  Scenes::OnLoaded().AddListener(static_cast<const Object*>(nullptr), [&](const std::string&, SceneMode) { ++loads; });
  test::Play("absent startBtnObject\nwait 1\ntap startBtnObject\nwait 0.5");
  EXPECT_EQ(Scenes::ActiveName(), "MenuShowRoom");
  EXPECT_EQ(loads, 1);
}

TEST_F(MenuTest, AFlagButtonComparesItsFlag) {
  using enum FlagButton::EnableCondition;
  const auto button = test::Spawn("FlagButton: {flagName: gate, num: 1}")->GetComponent<FlagButton>();
  // Each digit is the result for flag values 0, 1 and 2 against num 1. Above and Below both
  // include the number itself.
  for (const auto& [condition, passes] : {std::pair(Equal, "010"), {Not, "101"}, {Above, "011"}, {Below, "110"}}) {
    button->enableCondition = condition;
    for (int flag = 0; flag < 3; ++flag) {
      Flag::Instance->SetFlag("gate", flag);
      EXPECT_EQ(button->ConditionCheck(), passes[flag] == '1') << passes << " " << flag;
    }
  }
}

}  // namespace
}  // namespace VellPackage
