#include <gtest/gtest.h>

#include "engine/paint/Sprite.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"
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

}  // namespace
}  // namespace VellPackage
