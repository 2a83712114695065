/*
 * Checks how a sponsor's contract is rated against its demand: -1 for missing it, 0 for meeting it
 * and 1 for clearly beating it. Sign() makes a contract with a single demand, and the tests then
 * move the career's figures and ask for the rating.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "club/career/UserData.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/PrefSoftBall.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using enum SponsorWantType;

SponsorVal Sign(SponsorWantType demand, int amount) {
  const Sponsor* row = Sponsor::list.at(0);
  // Writes into the shared table, so the contract has exactly this demand. Each call replaces the
  // demand of the one before.
  const_cast<Sponsor*>(row)->wantData = {{demand, amount, 100}};
  SponsorVal contract(row);
  contract.ResetRatingReference();
  return contract;
}

TEST(SponsorValTest, RatesAmountsAndPlacesInThreeBands) {
  test::BootGame();
  UserData& career = *UserData::Instance;
  for (const auto& [fans, rating] : {std::pair(999, -1), {1000, 0}, {1499, 0}, {1500, 1}}) {
    career.SetFan(fans);
    EXPECT_EQ(Sign(FanNum, 1000).GetRating(), rating) << fans;
  }
  for (const auto& [place, rating] : {std::pair(1, 1), {2, 0}, {3, 0}, {4, -1}}) {
    // The rivals fill the indexes from 0 to place - 1, which puts the career's club at the index
    // that equals its place.
    career.league->teamRank.assign(place, "rival");
    career.league->teamRank.push_back(career.MyTeam()->id);
    EXPECT_EQ(Sign(Rank, 3).GetRating(), rating) << place;
  }
}

TEST(SponsorValTest, WeeklyDemandsCountFromTheLastRatingAndGoodWeeksEarnARaise) {
  test::BootGame();
  // A reference to the career's own count, so adding to it is all that winning takes.
  int& wins = UserData::Instance->MyTeam()->totalWinCount;
  wins = 40;
  SponsorVal contract = Sign(WinNumPerWeek, 2);
  const auto playWeek = [&](int won) {
    wins += won;
    contract.MakeRating();
  };
  // The newest rating stands first, so the weeks read backwards below: 1 win of 2 gives -1, 2 give
  // 0, 3 and 3 give 1 and 1, and the first 2 give 0. The 40 earlier wins do not count.
  for (const int won : {2, 3, 3, 2, 1}) playWeek(won);
  EXPECT_THAT(contract.satisfyCache, testing::ElementsAre(-1, 0, 1, 1, 0));
  // The raise must stay out of reach before each of these good weeks and come with the last.
  for (int week = 0; week < PrefSoftBall::Instance->sponsorGoodToUpgradePeriod; ++week) {
    EXPECT_FALSE(contract.IsUpgradable());
    playWeek(3);
  }
  EXPECT_TRUE(contract.IsUpgradable());
  EXPECT_EQ(contract.CurrentWant().GetWantsString(1), "<size=150%><sprite=\"points\" name=win></size> Wins a week : 2");
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
