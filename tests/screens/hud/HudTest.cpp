/*
 * Exercises the town's HUD in a career at stage 1: calendar, tips, buttons under tutorial flags,
 * alarm list, news ticker and coin effect. Tests set state through the singletons, then let
 * scripted waits and taps play it out. Several pause the clock first, so that passing game time
 * cannot disturb what they compare.
 */
#include <gtest/gtest.h>

#include "club/career/UserData.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "screens/hud/CoinCollectAnim.h"
#include "screens/hud/HudMenus.h"
#include "screens/hud/MenuBottom.h"
#include "screens/hud/UIMessage.h"
#include "screens/hud/alarms/UIAlarmBadge.h"
#include "tests/drive/scenes/FlowProbe.h"
#include "tests/support/TestGame.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTickControl.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

class HudTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nstage 1\nenter-town");
  }
};

TEST_F(HudTest, TheCalendarShowsATwelveHourClock) {
  const struct {
    int hour;
    // Midnight reads 00 and not 12, while noon keeps 12; from 13 on, 12 is taken off, giving 01.
    const char *mark, *time;
  } cases[] = {{0, "AM", "00 00"}, {11, "AM", "11 00"}, {12, "PM", "12 00"}, {13, "PM", "01 00"}};
  TimeTickControl::PauseTick();
  for (const auto& [hour, mark, time] : cases) {
    TimeTick::SetTick(hour * PrefTycoon::Instance->tickPerHour);
    test::Play(std::string("expect \"") + mark + "\"\nexpect \"" + time + "\"");
  }
}

TEST_F(HudTest, EveryTipClosesAndLeavesTheClockAsItWas) {
  // The running clock has to come first, because nothing in the loop resumes it after the second
  // pass pauses it.
  for (const bool isPaused : {false, true}) {
    if (isPaused) TimeTickControl::PauseTick();
    for (const std::string tip : {"tipMatch", "tipBatter", "tipTeamPos", "tipArbeitNoHouse", "tipCondition", "tipCoin",
                                  "tipHouse", "tipRetirement"}) {
      MenuManager::Instance->OpenObject(tip);
      // A tip holds the clock while it is open, even if it was already paused. Closing it must
      // restore the earlier state rather than simply resume.
      EXPECT_TRUE(TimeTickControl::Instance->IsPaused());
      test::Play("wait 0.3\ntap gotIt\nwait 0.3");
      EXPECT_EQ(TimeTickControl::Instance->IsPaused(), isPaused) << tip;
      EXPECT_FALSE(MenuManager::blockBackEvent) << tip;
    }
  }
}

TEST_F(HudTest, TheCoinTipExplainsAWaitingSponsorOffer) {
  test::Play("house hGift01 0 0");
  UserData::Instance->sponsorOfferList = {"sponsor01"};
  // The sponsor line must appear at all eight openings, so one chance showing among other coin
  // advice would not pass.
  for (int attempt = 0; attempt < 8; ++attempt) {
    MenuManager::Instance->OpenObject("tipCoin");
    test::Play("wait 0.3\nexpect \"Sign a sponsor\"\ntap gotIt\nwait 0.3");
  }
}

TEST_F(HudTest, ATutorialCanSwitchOffAllButBuildingAndJobs) {
  test::Play("flag showTour 0");
  ASSERT_TRUE(TutorialManager::Instance()->CheckAndStartTutorial("showTour"));
  TutorialManager::Instance()->SetFlag("disableBottomMenu", 1);
  TutorialManager::Instance()->SetFlag("disableSideMenu", 1);
  // The probe listens for the events of all these screens, so a button that is switched off shows
  // up as an empty Take. Taking after each click keeps one button's event from being credited to
  // the next.
  drive::FlowProbe flow({"BUILD_MODE", "ARBEIT", "SEASON_INFO", "REWARD", "CLUB", "OPTION", "GPG"});
  const std::pair<const char*, const char*> cases[] = {{"build", "BUILD_MODE"}, {"jobs", "ARBEIT"}, {"season", ""},
                                                       {"reward", ""},          {"attendance", ""}, {"club", ""},
                                                       {"option", ""},          {"gpg", ""}};
  for (const auto& [button, event] : cases) {
    MenuManager::Instance->ClickNamedButton(button);
    EXPECT_EQ(flow.Take(), event) << button;
  }
}

TEST_F(HudTest, FiveAlarmsFillTheListAndStayInReach) {
  for (const char* flag : {Const::alarmCond, Const::alarmCoin, Const::alarmHouse, Const::alarmTeamPos,
                           Const::alarmRetirement, Const::newAlarmFlag}) {
    Flag::Instance->SetFlag(flag, 1);
  }
  // Raised after the flags are set, so the badge finds all the alarms when it responds.
  TycoonStateSB::Instance->OnNewAlarmOccur.Raise();
  const UIAlarmBadge& badge = *MenuBottom::Instance->alarmBadge;
  EXPECT_EQ(badge.popupObj->Size().y, 640);
  EXPECT_EQ(badge.alarmRetirement->AnchoredPosition().y, -460);
  // Tapping dismiss on the open list shows that its full height still leaves the button within
  // reach.
  test::Play("wait 0.6\ntap buttonObj\ntap dismiss\nabsent buttonObj");
}

TEST_F(HudTest, TheTickerRollsToNewNewsAndWraps) {
  const Handle<UIMessage> ticker = MenuMessage::Instance->GetComponent<UIMessage>();
  TimeTickControl::PauseTick();
  TycoonStateSB::Instance->ClearMessage();
  // The ticker has to empty and disappear first, so that the offsets below come from the two new
  // messages alone.
  test::Play("wait 5\nabsent ticker");
  for (const char* name : {"Ann", "Bea"}) TycoonStateSB::Instance->NewMessage({MessageType::RecruitPlayer, name});
  test::RunSeconds(0.6f);
  // One line interval means the second line is in view. After another lineSkipTime the list has
  // run out and returns to offset 0.
  EXPECT_EQ(ticker->contents->AnchoredPosition().y, ticker->lineYInterval);
  test::RunSeconds(ticker->lineSkipTime);
  EXPECT_EQ(ticker->contents->AnchoredPosition().y, 0);
}

TEST_F(HudTest, ThrownCoinsLandOnTheCounterAndTheRewardIsPaidOnce) {
  CoinCollectAnim& effect = *CoinCollectAnim::Instance;
  // The anchor may already have children, so the coins are counted as a difference from this
  // number.
  const int nodes = effect._coinAnchor->ChildCount();
  test::Play("mark");
  effect.PopCoin(Vec3(0), 10);
  effect.StartRoutine(effect.RewardGet(3, Cost(CostType::Point, 100)));
  // While the ten coins are still in flight nothing may be paid. After they land their nodes are
  // gone, and the totals are exactly 100 coins and 3 fans, not a share per coin.
  test::Play("wait 0.4\nexpect-change coins = 0");
  EXPECT_EQ(effect._coinAnchor->ChildCount(), nodes + 10);
  test::Play("wait 1.5\nexpect-change coins = 100\nexpect-change fans = 3");
  EXPECT_EQ(effect._coinAnchor->ChildCount(), nodes);
  EXPECT_TRUE(MenuTop::Instance->coinGetEffect->IsActive());
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
