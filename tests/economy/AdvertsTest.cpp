/*
 * Tests reward videos, full-screen adverts and the banner against the local advert service, whose
 * faults are set by script commands. Each test boots the Economy scene afresh, and the answers of
 * reward videos are collected in the order they come. The tests compare the whole list, so an
 * answer too many fails as surely as a missing one.
 */
#include <gmock/gmock.h>

#include "economy/ads/AdmobHandler.h"
#include "engine/render/Screen.h"
#include "engine/scene/timing/Time.h"
#include "tests/support/TestGame.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public testing::Test {
 protected:
  // Initialised twice: the second call must not add a second answer or a second advert to what the
  // tests count.
  void SetUp() override {
    test::BootGame("Economy");
    AdmobHandler::Initialize();
    AdmobHandler::Initialize();
  }

  void View() {
    RewardAds::ViewRewardAd([this](bool earned) { answers.push_back(earned); });
  }
  // Loading takes a while, so frames run for up to 60 seconds until a video is ready.
  static bool WaitForVideo() { return test::RunUntil(AdmobHandler::IsReady, 60); }

  std::vector<bool> answers;
};

// Under each fault one video is watched to its reward and one is left with back, which must give
// exactly true and false.
TEST_F(AdvertsTest, DoubledAndLateAnswersRewardOnce) {
  for (const std::string fault : {"ok", "doubled", "late"}) {
    answers.clear();
    test::Play("service adverts " + fault);
    for (const std::string ending : {"until collect\ntap collect", "back"}) {
      ASSERT_TRUE(WaitForVideo());
      View();
      // The long wait lets a late or doubled answer arrive before the next viewing, where it would
      // otherwise be counted.
      test::Play(ending + "\nwait 21");
    }
    EXPECT_THAT(answers, ElementsAre(true, false)) << fault;
  }
}

// Viewing with nothing loaded answers false instead of staying silent. Once both faults are
// lifted, loading must recover without being asked.
TEST_F(AdvertsTest, NothingLoadsWhileTheNetworkOrTheServiceFails) {
  for (const std::string service : {"network", "adverts"}) {
    test::Play("service " + service + " fail\nwait 16");
    View();
    test::Play("service " + service + " ok");
  }
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_TRUE(WaitForVideo());
}

TEST_F(AdvertsTest, TheLatestViewerIsAnsweredHalfARealSecondAfterTheClose) {
  ASSERT_TRUE(WaitForVideo());
  // With game time at a standstill, only a delay counted in real time can run out: no answer 0.3
  // seconds after the close, but one after 0.6.
  Time::SetScale(0);
  View();
  // The second viewer takes the place of the first, hence a single answer in the end.
  View();
  test::Play("wait 5\nback\nwait 0.3");
  EXPECT_THAT(answers, IsEmpty());
  test::RunSeconds(0.3f);
  EXPECT_THAT(answers, ElementsAre(true));
}

// The first call comes before anything is loaded and must show nothing, nor may it open the advert
// later by itself. The second, six seconds on, shows it.
TEST_F(AdvertsTest, AnInterstitialShowsOnlyOnceLoaded) {
  RewardAds::ShowInterstitial();
  test::Play("absent closeAdvert\nwait 6");
  RewardAds::ShowInterstitial();
  test::Play("tap closeAdvert\nwait 0.1\nabsent closeAdvert");
  EXPECT_FALSE(AdmobHandler::isFullAdOpen);
}

TEST_F(AdvertsTest, TheBannerPushesTheMainPanelDown) {
  // The order matters: the last pair leaves the screen at 240 dpi and a scale of 1.5, and the
  // panel's offset below is measured with that.
  for (const auto& [dpi, scale] : {std::pair{480.f, 3.f}, {400, 2}, {240, 1.5f}}) {
    Screen::SetDpi(dpi);
    EXPECT_EQ(AdmobHandler::GetScaleFactor(), scale);
  }
  const Node& panel = *MenuManager::Instance->mainMenuPanel->GetNode();
  AdmobHandler::InitScreenSize();
  RewardAds::ShowBanner();
  test::Play("until \"Local advert placeholder\"");
  EXPECT_FLOAT_EQ(panel.OffsetMax().y, -42.1875f);
  RewardAds::HideBanner();
  test::Play("absent \"Local advert placeholder\"");
  EXPECT_EQ(panel.OffsetMax().y, 0);
}

}  // namespace
}  // namespace VellPackage
