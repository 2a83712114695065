/*
 * Plays scripted sessions against a booted game to check what a club earns from jobs, sponsor
 * contracts, press posts and adverts. The tests start in the town the fixture prepares, mix script
 * lines with direct writes to the shared singletons, and read those singletons back. A `mark` line
 * sets the point from which a later `expect-change` measures, so it has to come before the action
 * under test.
 */
#include <gtest/gtest.h>

#include "club/career/GameCoreState.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/text/Label.h"
#include "screens/jobs/MenuArbeit.h"
#include "screens/media/MenuMediaAD.h"
#include "screens/media/MenuMediaPR.h"
#include "screens/sponsors/MenuSponsor.h"
#include "tests/drive/career/Career.h"
#include "tests/support/TestGame.h"
#include "town/PrefTycoon.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using drive::Career::MyTeam;
using drive::Career::PlaceHouse;

class IncomeTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nstage 1\ntick 600\nenter-town");
  }

  static Ref<SponsorVal> Contract(int index) { return UserData::Instance->sponsor.at(index); }
  // Returns once the game has reached mediaAskedAdvert, so that a caller can tap on the advert
  // page straight away.
  static void OpenAdvert() { test::Play("send SPONSOR_AD\ntap yesButton\nuntil-state mediaAskedAdvert"); }
};

TEST_F(IncomeTest, StartAllAndCollectAllTouchOnlyTheJobsThatAreReady) {
  const Ref<HouseVal> early = PlaceHouse("hBurger01", {1, 1}), late = PlaceHouse("hBeauty01", {3, 1});
  early->arbeitPlayer.AddPlayer(MyTeam().allPlayer[0]);
  // Just the burger house has a player, so startAll starts one job and then goes away: the empty
  // beauty house gives it nothing more to start.
  test::Play("fans 0\ntap jobs\nabsent \"Fan bonus\"\ntap startAll\nabsent startAll");
  EXPECT_FALSE(late->arbeitPlayer.isArbeit);

  const int start = early->arbeitPlayer.startTicTime, week = PrefTycoon::Instance->tickPerWeek;
  TimeTick::SetTick(start + 10);
  // The second player joins ten ticks into the first job, so this start must leave the running
  // job's start tick alone.
  late->arbeitPlayer.AddPlayer(MyTeam().allPlayer[1]);
  MenuArbeit::Instance->OnButtonStartAll();
  EXPECT_EQ(early->arbeitPlayer.startTicTime, start);

  // At week - 1 neither job is done. Two ticks later the first has run week + 1 ticks and the
  // second only week - 9, so the 2000 coins come from one job.
  TimeTick::SetTick(start + week - 1);
  test::Play("absent collectAll");
  TimeTick::SetTick(start + week + 1);
  GameCoreState::UncheckDataModified();
  test::Play("mark\ntap collectAll\nexpect-change coins = 2000");
  EXPECT_TRUE(late->arbeitPlayer.isArbeit);
  EXPECT_TRUE(GameCoreState::isModified);
}

TEST_F(IncomeTest, JobsAreHiddenInTheFirstLeagueAndExplainedWithoutAHouse) {
  test::Play("flag tutoArbeit 0\ntap jobs\ntap gotIt\nwait 0.4\nexpect noExistObj\nback\nuntil novelty");
  test::Play("tap sponsors\nwait 0.4\nstage 0\nback\nuntil build\nabsent jobs");
}

TEST_F(IncomeTest, AnOfferBeyondTheLimitStaysOpen) {
  test::Play("sponsor sponsor01\nfans 777");
  UserData::Instance->sponsorOfferList = {"sponsor06"};
  test::Play("tap sponsors\ntap tab1\ntap sign\ntap ok\nabsent offerAnchor");
  EXPECT_EQ(Contract(1)->ratingRefData, 777);

  UserData::Instance->sponsorOfferList = {"sponsor02"};
  // The offer list was replaced directly, so the event is raised by hand for the open screen to
  // take up the change.
  MenuSponsor::OnSponsorOfferStateChange.Raise();
  test::Play("tap sign\nuntil \"all the sponsors\"\nexpect-figure sponsors = 2");
  EXPECT_EQ(UserData::Instance->sponsorOfferList.size(), 1u);
}

TEST_F(IncomeTest, RaisingRatesAtOnceAndTheGaugeFollowsTheWeek) {
  test::Play("sponsor sponsor03\nfans 7999");
  Contract(0)->satisfyCache = {1, 1};
  // Tick 0 is long past, so the label reads 0d and the gauge is full at 200. After the raise seven
  // days remain and it drops to 12.
  Contract(0)->nextRatingTick = 0;
  test::Play("tap sponsors\nexpect \"Next rating:0d\"");
  const auto gauge = [] {
    const Handle<Node> row = MenuSponsorList::Instance->sponsorList.transList.at(0);
    return row->GetComponent<UISponsorListSlot>()->nextRating.at(0).nextRatingRect->SizeDelta().x;
  };
  EXPECT_EQ(gauge(), 200);
  test::Play("tap raise\ntap ok\nexpect \"Next rating:7d\"");
  EXPECT_EQ(gauge(), 12);
  EXPECT_EQ(Contract(0)->currentGrantGrade, 1);
  EXPECT_EQ(Contract(0)->satisfyCache, std::vector{-1});
}

TEST_F(IncomeTest, ThePressComesUnpaidDuringATutorial) {
  test::Play("house hBroadcast01 1 1\nvisit hBroadcast01\ntap openMedia\ncoins 10\nflag showTour 0\nmark");
  ASSERT_TRUE(TutorialManager::Instance()->CheckAndStartTutorial("showTour"));
  GameCoreState::UncheckDataModified();
  MenuMediaPR::Instance->OnButtonPost();
  test::Play("expect-change fans >= 400\nexpect-figure coins = 10");
  EXPECT_TRUE(GameCoreState::isModified);
}

TEST_F(IncomeTest, AdvertSponsorsWrapAroundAndOneWhoLeftIsNotOffered) {
  test::Play("sponsor sponsor01\nsponsor sponsor02\nsponsor sponsor03\nsponsor sponsor04");
  MenuMedia::SetSelectedAdSponsor(Contract(3));
  // The selected sponsor leaves before the page opens. With three contracts left, going back lands
  // on index 2, and going on wraps to 0.
  UserData::Instance->sponsor.pop_back();
  OpenAdvert();
  for (const auto& [button, index] : {std::pair{"previous", 2}, {"next", 0}, {"next", 1}}) {
    test::Play(std::string("tap ") + button);
    EXPECT_EQ(MenuMedia::SelectedAdSponsor(), Contract(index));
  }
  EXPECT_EQ(MenuMediaAD::Instance->adSlot->coNameText->Text(), "Sunny Peel Juice");
}

TEST_F(IncomeTest, AnAdvertIsPaidEvenWhenItsPageHasClosedMeanwhile) {
  test::Play("sponsor sponsor01");
  OpenAdvert();
  test::Play("tap seat0\nload-advert\ntap post\nuntil collect\nmark\ntap collect\nsend EXIT\nuntil-state town");
  test::Play("until modalFan\nexpect-change gems = 1\nexpect-change fans = 0");

  const int shotAt = Contract(0)->lastAdTick;
  // The interval is exclusive: at exactly lastAdTick + intervalAd no advert is wanted yet, one
  // tick later it is.
  TimeTick::SetTick(shotAt + PrefSoftBall::Instance->intervalAd);
  EXPECT_FALSE(WantsAdvert(*Contract(0)));
  TimeTick::SetTick(TimeTick::Tick() + 1);
  EXPECT_TRUE(WantsAdvert(*Contract(0)));
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
