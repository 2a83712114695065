/*
 * Checks what the passing of time brings about in a career: events, sponsor payments, morning
 * alarms, recruits and retirements, and also how messages are kept. Tests change the saved career
 * or the settings directly, move the clock with Play scripts or RunToNextDay, and read the outcome
 * from the same shared objects. FlowProbe collects the flow events it is given by name, and Take
 * hands them over for comparison.
 */
#include "club/sponsors/SponsorVal.h"
#include "club/state/MenuMedia.h"
#include "tests/club/CareerFixture.h"
#include "town/PrefTycoon.h"

namespace drive::Career {
namespace {

using CareerClockTest = CareerFixture;

TEST_F(CareerClockTest, EachEventReachesTheFlowAndIsRescheduled) {
  FlowProbe flow({"SUDDEN_MATCH", "SPONSOR_AD", "PLAYER_SNS", "FORCED_RETIREMENT"});
  // The sponsor signed here is there for the advert, whose selected sponsor is checked at the end.
  test::Play("sponsor sponsor01\ntick 1480\nno-events");
  const std::pair<std::string, const char*> cases[] = {{"sudden", "SUDDEN_MATCH"},
                                                       {"advert", "SPONSOR_AD"},
                                                       {"post", "PLAYER_SNS"},
                                                       {"retirement", "FORCED_RETIREMENT"}};
  for (const auto& [kind, event] : cases) {
    test::Play("event " + kind + "\nrun-ticks 1");
    // Taken after each event, so that none can be credited to a later case.
    EXPECT_EQ(flow.Take(), event);
  }
  // If the earliest of the three dates lies ahead of the clock, the other two do as well.
  EXPECT_GT(std::min({Saved().nextSuddenEventMatch, Saved().nextSponsorADEvent, Saved().nextSnsEvent}),
            TimeTick::Tick());
  EXPECT_TRUE(MenuMedia::SelectedAdSponsor() && MenuMedia::snsSelectedPlayer);
  EXPECT_TRUE(TycoonStateSB::Instance->retirementPlayer == MyTeam().allPlayer.back());
}

TEST_F(CareerClockTest, ASponsorPaysOnMondaysAndLeavesOnlyAfterEnoughBadWeeks) {
  // Sets the limit that the third bad week below reaches, whatever the settings table holds.
  Settings().sponsorBadToDisagreementPeriod = 3;
  // A club that plays no game disappoints this one every week.
  SignSponsor("sponsor02");
  const int grant = Saved().sponsor[0]->CurrentWant().grantPerMonth;
  Saved().sponsor[0]->satisfyCache.clear();
  // From an empty wallet, the balance after a week is exactly what the sponsor paid.
  Saved().coin.SetValue(0);

  test::Play("run-days 7");
  // The full grantPerMonth has arrived after a single week.
  EXPECT_EQ(Saved().coin.Value(), grant);
  test::Play("run-days 8");
  // Stops the test here if the sponsor has left too soon, since the next line reads its entry.
  ASSERT_EQ(Saved().sponsor.size(), 1u);
  EXPECT_THAT(Saved().sponsor[0]->satisfyCache, ElementsAre(-1, -1));
  // After 15 days the cache held two bad weeks; by day 22 the third has been counted and the
  // sponsor is gone.
  test::Play("run-days 7");
  EXPECT_TRUE(Saved().sponsor.empty());
}

TEST_F(CareerClockTest, TheMorningRaisesAlarmsForWhatNeedsDoing) {
  // The first morning, without coins, raises no alarm. The second has coins and a team with no
  // condition left, so house and team are reported, but not yet a retirement.
  test::Play(R"(
      coins 0
      house hGift01 1 1
      sponsor sponsor01
      run-days 1
      expect-figure flag:nAlm = 0
      coins 1000000
      retire 1
      condition 0
      run-days 1
      expect-figure flag:alHouse = 1
      expect-figure flag:alTeam = 1
      expect-figure flag:alRetire = 0)");
  // This is an absolute tick, not a time from now, so it has to be read together with the tick set
  // in the script below.
  MyTeam().allPlayer[0]->stats->retireTick = 10 * PrefTycoon::Instance->tickPerDay;
  Saved().sponsor.clear();
  test::Play("tick 563\ncondition 0\nrun-days 1\nexpect-figure flag:nAlm = 5");
}

TEST_F(CareerClockTest, TheMorningRefillsAShortRecruitQueueAndDatesARetirement) {
  Saved().entryPlayer = Rules::Instance->MakeEntryPlayer();
  // One recruit fewer is enough to count as short, and the next morning brings the queue to 5.
  Saved().entryPlayer.pop_back();
  const PlayerList yesterdaysFreeAgents = Saved().faPlayer;
  RunToNextDay();
  EXPECT_EQ(Saved().entryPlayer.size(), 5u);
  EXPECT_EQ(Saved().faPlayer.size(), 3u);
  EXPECT_NE(Saved().faPlayer, yesterdaysFreeAgents);
  // No retirement is due yet, and 0 stands for no date.
  EXPECT_EQ(Saved().nextForcedRetirementEvent, 0);

  Saved().entryPlayer = Rules::Instance->MakeEntryPlayer();
  // A tick of 0 is already past, so this player is due at the next morning.
  MyTeam().allPlayer[0]->stats->retireTick = 0;
  RunToNextDay();
  // The queue that was not shortened has 3 recruits the next morning, against 5 for the shortened
  // one.
  EXPECT_EQ(Saved().entryPlayer.size(), 3u);
  // The date is an absolute tick; taking off the present one gives the delay, which must be 6 to
  // 73 ticks.
  const int dueIn = Saved().nextForcedRetirementEvent - TimeTick::Tick();
  EXPECT_GE(dueIn, 6);
  EXPECT_LE(dueIn, 73);
}

TEST_F(CareerClockTest, NewsOfOffersReplaceEachOtherWhileResultsAddUp) {
  TycoonStateSB& state = *TycoonStateSB::Instance;
  std::vector<int> indices;
  state.OnNewMessageEnter.AddListener(nullptr, [&](int index) { indices.push_back(index); });
  for (const char* count : {"1", "2"}) {
    state.NewMessage({MessageType::NewSponsorOffer, count});
    state.NewMessage({MessageType::Win, "regularGame"});
  }
  EXPECT_EQ(state.messageEntry.back().ToString(), "League game: we won!");
  state.ClearMessage(MessageType::Win);
  // The first offer enters at 0 and the first win at 1; the second offer replaces the one at 0,
  // while the second win is added at 2. Clearing the wins reports -1.
  EXPECT_THAT(indices, ElementsAre(0, 1, 0, 2, -1));
  ASSERT_EQ(state.messageEntry.size(), 1u);
  // The offer that remains carries the newer count.
  EXPECT_EQ(state.messageEntry[0].args, "2");
}

}  // namespace
}  // namespace drive::Career
