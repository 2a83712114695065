#include <gtest/gtest.h>

#include "engine/paint/Sprite.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
#include "ui/menu/MenuManager.h"
#include "ui/toast/ToasterMessage.h"

namespace VellPackage {
namespace {

using namespace test;

class ToasterMessageTest : public testing::Test {
 protected:
  ToasterMessageTest() { SpawnOnCanvas("use: Kit/toaster"); }

  static void Pop(const std::string& text) { ToasterMessage::Instance->PopMessage(text); }
  static std::string Shown() {
    const auto toast = ToasterMessage::Instance->displayAnchor->GetComponentInChildren<ToasterMessageWithImageText>();
    return toast ? toast->msgTextMesh->Text() : "";
  }
};

TEST_F(ToasterMessageTest, ToastsWaitForTheStartAndShowAPictureOnlyWhenGivenOne) {
  Pop("early");
  RunSeconds(0.4f);
  EXPECT_EQ(Shown(), "");
  RunSeconds(0.2f);
  EXPECT_EQ(Shown(), "early");
  EXPECT_FALSE(ToasterMessage::Instance->displayAnchor->Find("img")->IsActive());

  ToasterMessage::Instance->PopMessage("paid", Sprite::Find("points/coins"));
  RunSeconds(2.1f);
  EXPECT_TRUE(ToasterMessage::Instance->displayAnchor->Find("img")->IsActive());
}

TEST_F(ToasterMessageTest, AFullQueueDropsItsOldestAndKeepsItsRhythmWhilePaused) {
  RunSeconds(1);
  Time::SetScale(0);
  for (const char* text : {"1", "2", "3", "4", "5", "6"}) Pop(text);
  RunSeconds(0.3f);
  for (const char* text : {"1", "3", "4", "5", "6", "6"}) {
    EXPECT_EQ(Shown(), text);
    RunSeconds(2);
  }
  EXPECT_EQ(Shown(), "");
}

TEST_F(ToasterMessageTest, ItRecoversFromBeingDisabledMidToast) {
  RunSeconds(1);
  Pop("cut off");
  ToasterMessage::Instance->SetActive(false);
  Pop("next");
  RunFrames();
  EXPECT_EQ(Shown(), "next");
}

// A scene of its own, with screens: a toast goes with the screen that it was made on.
class ScreenToastTest : public testing::Test {
 protected:
  ScreenToastTest() {
    // A and C are pages; D is a dialog, drawn over every other menu.
    const std::string dialog = "{name: D, MenuTweenOpen: {menuIndexType: AlwaysTop}}";
    test::Spawn("{use: Kit/ui_root, pages: [{each: [A, C], name: $item, MenuTweenOpen: {}}, " + dialog + "]}");
    RunSeconds(1);
  }

  static MenuManager& Manager() { return *MenuManager::Instance; }
  static void Pop(const std::string& text) { ToasterMessage::Instance->PopMessage(text); }
  static std::string Shown() {
    const auto toast = ToasterMessage::Instance->displayAnchor->GetComponentInChildren<ToasterMessageWithImageText>();
    return toast ? toast->msgTextMesh->Text() : "";
  }
};

TEST_F(ScreenToastTest, AToastAndThoseWaitingGoWhenAnotherScreenOpensOverTheirsOrTheirsCloses) {
  // Menus that open (+) and close (-): those open as the toasts come, and the change that takes them away.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
      {{"+A"}, {"+D"}}, {{"+A"}, {"-A", "+C"}}, {{"+A"}, {"-A"}}, {{}, {"+A"}}};
  const auto apply = [](const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      if (step[0] == '+') {
        Manager().OpenMenu(step.substr(1));
      } else {
        Manager().CloseMenu(step.substr(1));
      }
    }
  };
  for (const auto& [open, change] : cases) {
    apply(open);
    RunSeconds(0.5f);
    Pop("refused");
    Pop("waiting");
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(), "refused");
    apply(change);
    RunFrames();
    EXPECT_EQ(Shown(), "") << change.back();
    RunSeconds(2.5f);
    EXPECT_EQ(Shown(), "") << change.back();
    for (const char* menu : {"A", "C", "D"}) Manager().CloseMenu(menu);
  }
}

TEST_F(ScreenToastTest, AToastStaysWithWhatTheStepThatMadeItShowsAndADialogLeavesItsOwnToWhatIsUnder) {
  Manager().OpenMenu("A");
  RunSeconds(0.5f);
  Manager().OpenMenu("D");
  Pop("bought");
  Manager().CloseMenu("D");
  RunSeconds(0.5f);
  EXPECT_EQ(Shown(), "bought");

  Pop("saved");
  Manager().OpenMenu("D");
  RunSeconds(2.5f);
  EXPECT_EQ(Shown(), "saved");
  Pop("answered");
  RunSeconds(0.5f);
  Manager().CloseMenu("D");
  RunFrames();
  EXPECT_EQ(Shown(), "answered");
  Manager().OpenMenu("C");
  RunFrames();
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace VellPackage
