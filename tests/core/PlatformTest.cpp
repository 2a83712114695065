/*
 * Checks services that stand between the game and the platform: the national code, web addresses,
 * quitting and joining a room. Answers that come back through callbacks are gathered in vectors
 * and compared as whole sequences, so a missing, repeated or misplaced answer fails.
 */
#include <gmock/gmock.h>

#include "core/platform/AndroidUtilPlugin.h"
#include "core/platform/NetworkBase.h"
#include "core/platform/QuitBridge.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "engine/services/Device.h"
#include "engine/services/local/LocalService.h"
#include "engine/services/local/ServiceDialog.h"
#include "engine/text/Label.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

using testing::ElementsAre;

struct CountryReceiver : Component {
  static void Describe(TypeBuilder<CountryReceiver>& type) {
    type.Base<Component>();
    // The plugin is given a node and no callback, so it is this registration that lets it reach
    // the method.
    type.Methods<&CountryReceiver::OnNationalCode>();
  }
  void OnNationalCode(const std::string& code) { codes.push_back(code); }

  std::vector<std::string> codes;
};

TEST(PlatformTest, TheCountryIsTheLocalesTerritory) {
  Register<CountryReceiver>();
  const Handle<CountryReceiver> receiver = Node::Create("start")->AddComponent<CountryReceiver>();
  AndroidUtilPlugin::InitActivity(receiver->GetNode());
  for (const Locale& locale : {Locale{"ko", "kr"}, Locale{}}) {
    Device::SetUserLocale(locale);
    AndroidUtilPlugin::RequestNationalCode();
    // The frames run inside the loop so that each request is answered under its own locale. A
    // locale without a territory still gives an answer, an empty one.
    test::RunFrames(2);
  }
  EXPECT_THAT(receiver->codes, ElementsAre("kr", ""));
}

// Nothing goes to the network: a web address only shows the dialog that stands for the page.
TEST(PlatformTest, AWebAddressShowsAStandInAndReachesNoBrowser) {
  test::BootGame();
  // Static, so that the lambda can use it without a capture.
  static std::vector<std::string> opened;
  Device::SetBrowser([](const std::string& url) { opened.push_back(url); });
  Device::OpenUrl("https://example.org/review");
  test::RunFrames(2);
  const Handle<ServiceDialog> dialog = Scenes::FindComponent<ServiceDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->detail->Text(), "https://example.org/review");
  EXPECT_TRUE(opened.empty());
  dialog->Dismiss();
  Device::SetBrowser(nullptr);
}

TEST(PlatformTest, TheBridgeQuits) {
  QuitBridge::Quit();
  EXPECT_TRUE(Frame::IsQuitRequested());
}

TEST(PlatformTest, OnlyTheLatestJoinIsAnsweredAndOnlyOnce) {
  std::vector<int> rooms;
  const auto note = [&](bool success, int room, int) { rooms.push_back(success ? room : -1); };
  LocalService::SetFault("network", ServiceFault::Fail);
  NetworkBase::JoinRoom(note);
  NetworkBase::SetOfflineMode(true);
  NetworkBase::JoinRoom(note);
  NetworkBase::JoinRoom(note);
  // The first join failed under the fault and noted -1. Of the two offline joins the second
  // replaced the first, so 7 reaches one callback and 8 finds none waiting.
  NetworkBase::OnJoinRoom(true, 7, 0);
  NetworkBase::OnJoinRoom(true, 8, 0);
  EXPECT_THAT(rooms, ElementsAre(-1, 7));
}

}  // namespace
}  // namespace VellPackage
