/*
 * Checks when toasts show, in what order and for how long, by letting game time run and reading
 * the text under the toaster's anchor. Two fixtures set the scene: a bare toaster on a canvas, and
 * a full interface whose screens open and close meanwhile. The expected texts depend on the summed
 * run times, so changing one wait shifts the checks after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/paint/Sprite.h"
#include "engine/scene/timing/Time.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"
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
    // The toast is looked up afresh at each call, and an empty text stands for no toast at all.
    const auto toast = ToasterMessage::Instance->displayAnchor->GetComponentInChildren<ToasterMessageWithImageText>();
    return toast ? toast->msgTextMesh->Text() : "";
  }
};

TEST_F(ToasterMessageTest, ToastsWaitForTheStartAndShowAPictureOnlyWhenGivenOne) {
  Pop("early");
  // The toaster holds its first toast back after it is spawned: nothing shows at 0.4 s, and the
  // text is there at 0.6 s.
  RunSeconds(0.4f);
  EXPECT_EQ(Shown(), "");
  RunSeconds(0.2f);
  EXPECT_EQ(Shown(), "early");
  EXPECT_FALSE(ToasterMessage::Instance->displayAnchor->Find("img")->IsActive());

  ToasterMessage::Instance->PopMessage("paid", Sprite::Find("points/coins"));
  // The second toast has to wait until the first has had its 2 s.
  RunSeconds(2.1f);
  EXPECT_TRUE(ToasterMessage::Instance->displayAnchor->Find("img")->IsActive());
}

TEST_F(ToasterMessageTest, AFullQueueDropsItsOldestAndKeepsItsRhythmWhilePaused) {
  RunSeconds(1);
  Time::SetScale(0);
  // "1" is already out of the queue when the rest arrive, and four can wait, so "6" pushes out
  // "2".
  for (const char* text : {"1", "2", "3", "4", "5", "6"}) Pop(text);
  RunSeconds(0.3f);
  // The checks fall at 0.3 s, 2.3 s and so on. "6" comes up at 8 s and stays about 2.5 s, so it is
  // seen at 8.3 s and 10.3 s and gone by 12.3 s.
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
  // The test does not switch the toaster back on itself; the new message must show without it, and
  // the cut off one must not return.
  Pop("next");
  RunFrames();
  EXPECT_EQ(Shown(), "next");
}

// A scene of its own, with screens, which open and close under the toasts.
class ScreenToastTest : public testing::Test {
 protected:
  ScreenToastTest() {
    // A and C are pages; D is a dialog, drawn over every other menu.
    const std::string dialog = "{name: D, MenuTweenOpen: {menuIndexType: AlwaysTop}}";
    test::Spawn("{use: Kit/ui_root, pages: [{each: [A, C], name: $item, MenuTweenOpen: {}}, " + dialog + "]}");
    // Uses up the toaster's starting delay, so that the tests can count from their own first
    // message.
    RunSeconds(1);
  }

  static MenuManager& Manager() { return *MenuManager::Instance; }
  static void Pop(const std::string& text) { ToasterMessage::Instance->PopMessage(text); }
  static std::string Shown() {
    const auto toast = ToasterMessage::Instance->displayAnchor->GetComponentInChildren<ToasterMessageWithImageText>();
    return toast ? toast->msgTextMesh->Text() : "";
  }
};

// The second shows after 2 s and the third after 4 s, and the last leaves 0.5 s after its turn.
TEST_F(ScreenToastTest, EachToastHasItsTwoSecondsWhateverScreensOpenOrClose) {
  Manager().OpenMenu("A");
  RunSeconds(0.5f);
  for (const char* text : {"1", "2", "3"}) Pop(text);
  RunFrames();
  EXPECT_EQ(Shown(), "1");
  Manager().OpenMenu("D");
  RunSeconds(1.9f);
  EXPECT_EQ(Shown(), "1");
  Manager().CloseMenu("D");
  Manager().CloseMenu("A");
  RunSeconds(0.2f);
  EXPECT_EQ(Shown(), "2");
  Manager().OpenMenu("C");
  RunSeconds(2);
  EXPECT_EQ(Shown(), "3");
  // This makes about 6.4 s since the messages were sent, just short of the end at 6.5 s.
  RunSeconds(2.3f);
  EXPECT_EQ(Shown(), "3");
  RunSeconds(0.2f);
  EXPECT_EQ(Shown(), "");
}

TEST_F(ScreenToastTest, WhatAFileOfThePlayersLostIsToldInItsTurnOverWhateverOpens) {
  Pop("refused");
  const std::filesystem::path file = engine::UserFolders::ConfigFile("damaged.txt");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the file is read.
  std::ofstream(file) << "key=cut short";
  engine::ReadKeyValueFile(file);
  Manager().OpenMenu("A");
  RunSeconds(1);
  EXPECT_EQ(Shown(), "refused");
  Manager().OpenMenu("D");
  RunSeconds(1.2f);
  EXPECT_THAT(Shown(), testing::HasSubstr("damaged.txt"));
}

}  // namespace
}  // namespace VellPackage
