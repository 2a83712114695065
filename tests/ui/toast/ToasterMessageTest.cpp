#include <gtest/gtest.h>

#include "engine/paint/Sprite.h"
#include "engine/scene/Time.h"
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
  Manager().OpenMenu("A");
  RunSeconds(0.5f);
  Pop("refused on A");
  Pop("waiting on A");
  RunSeconds(0.5f);
  EXPECT_EQ(Shown(), "refused on A");
  Manager().OpenMenu("D");
  RunFrames();
  EXPECT_EQ(Shown(), "");
  RunSeconds(2.5f);
  EXPECT_EQ(Shown(), "");

  Manager().CloseMenu("D");
  RunSeconds(0.5f);
  Pop("told on A");
  RunSeconds(0.5f);
  Manager().CloseMenu("A");
  Manager().OpenMenu("C");
  RunFrames();
  EXPECT_EQ(Shown(), "");

  // With no screen open, the town's own toast goes once a screen opens.
  Manager().CloseMenu("C");
  RunSeconds(0.5f);
  Pop("in the town");
  RunSeconds(0.5f);
  EXPECT_EQ(Shown(), "in the town");
  Manager().OpenMenu("A");
  RunFrames();
  EXPECT_EQ(Shown(), "");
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
