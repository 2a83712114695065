/*
 * Pins down rules that several callers share: playoff pairings, the stakes of sudden games,
 * training, visitors' requests and lessons. Where two routes lead to one rule, the tests compare
 * them with each other or with the same table, so that a change to one route alone shows up.
 * Random outcomes are drawn often enough to see their whole range. Coins and fans are set to 0
 * beforehand where the total must equal a single payment.
 */
#include <set>

#include "club/Lists.h"
#include "club/career/LessonCoins.h"
#include "club/houses/TrainingRun.h"
#include "club/season/MatchOffer.h"
#include "club/town/VisitorRequests.h"
#include "economy/Wallet.h"
#include "tests/club/CareerFixture.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTick.h"

// The rules that the screens, the driver and the benchmarks share, each shown once.
namespace drive::Career {
namespace {

class OneRuleTest : public CareerFixture {
 protected:
  static Ref<Player> Starter() { return MyTeam().allPlayer.at(0); }
};

TEST_F(OneRuleTest, PlayoffSeedsMeetFromTheOutsideInAndTheBetterIsAtHome) {
  // The opponent is count - 1 - seed, so of four clubs 0 meets 3 and 1 meets 2, and the lower seed
  // is at home. A club without a seed, given as -1, gets index 0 and plays away, which keeps the
  // index within the list.
  const struct {
    int seed, count, opponent;
    bool isHome;
  } cases[] = {{0, 4, 3, true}, {1, 4, 2, true},  {2, 4, 1, false}, {3, 4, 0, false},
               {0, 2, 1, true}, {1, 2, 0, false}, {-1, 4, 0, false}};
  for (const auto& [seed, count, opponent, isHome] : cases) {
    EXPECT_EQ(PlayoffOpponentIndex(seed, count), opponent) << seed << " of " << count;
    EXPECT_EQ(IsPlayoffHome(seed, count), isHome) << seed << " of " << count;
  }
  League& league = CurrentLeague();
  const std::vector<std::string> others(league.teamRank.begin() + 1, league.teamRank.begin() + 4);
  // The user's club has seed 1, so it receives seed 2, which is others[1].
  league.playoffSemiFinalTeamID = {others[0], MyTeam().id, others[1], others[2]};
  const MatchOffer semiFinal = SeasonMatchOffer(GameType::SemiFinal);
  EXPECT_EQ(semiFinal.gameCond.teamID, others[1]);
  EXPECT_TRUE(semiFinal.myTeamIsHome);
  // The simulated pair is the other one, and the final's sides follow the same rule.
  EXPECT_EQ(league.GetSemiFinalBlock(MyTeam().id), 1);
  EXPECT_EQ(league.GetSemiFinalBlock(others[0]), 0);
  league.playoffFinalTeamID = {others[0], MyTeam().id};
  const MatchOffer final = SeasonMatchOffer(GameType::Final);
  EXPECT_EQ(final.gameCond.teamID, others[0]);
  EXPECT_FALSE(final.myTeamIsHome);
  // The match must take its sides from the offer, not work them out again.
  SetUpMatch(final);
  EXPECT_EQ(Match().gameType, GameType::Final);
  EXPECT_EQ(Match().homeTeam->id, others[0]);
}

TEST_F(OneRuleTest, SuddenStakesAreDrawnFromTheirTableWhoeverAsks) {
  // A reference into the settings, so both ways of making an offer draw from the two rows assigned
  // below.
  std::vector<GameCond>& stakes = Settings().suddenGameCond;
  stakes = {{MakeRef<Reward>(), MakeRef<Reward>()}, {MakeRef<Reward>(), MakeRef<Reward>()}};
  // The rewards are told apart by the object they refer to, as their contents are the same.
  const auto index = [&](const GameCond& drawn) {
    return IndexIn(std::vector{stakes[0].winReward, stakes[1].winReward}, drawn.winReward);
  };
  // Both callers fill one set. It must end as exactly 0 and 1, so a stake from outside the table
  // fails the test as surely as a row that is not drawn.
  std::set<int> seen;
  for (int draw = 0; draw < 40; ++draw) {
    seen.insert(index(Rules::MakeGameWithTeamCond("x", GameType::Sudden, 0).cond));
    seen.insert(index(SeasonMatchOffer(GameType::Sudden).gameCond.cond));
  }
  EXPECT_THAT(seen, ElementsAre(0, 1));
  const MatchOffer sudden = SeasonMatchOffer(GameType::Sudden);
  EXPECT_TRUE(sudden.myTeamIsHome);
  EXPECT_NE(sudden.gameCond.teamID, MyTeam().id);
}

TEST_F(OneRuleTest, TrainingSpendsConditionMarksTheTickAndGrowsWithTheGrade) {
  const Training& course = *Training::trainingOfGrade.at(0).at(0);
  // The price grows with both counts: 3 * 10 = 30 times the cost for one player.
  EXPECT_EQ(TrainingPrice(course, 3, 10)._cost, course.costPerPlayer._cost * 30);
  // Moves the clock on, so that the training tick checked below is not simply that of a new game.
  test::Play("run-ticks 3");
  const Ref<Player> player = Starter();
  player->stats->currentCondition = player->stats->condition;
  // A copy of the values; both halves of the loop start from it, or the gains of one run would
  // spill into the next.
  const PlayerStats fresh = *player->stats;
  // The course's effects, twice, and a quarter more for each grade; the condition is spent before.
  std::set<int> grades;
  for (int run = 0; run < 60; ++run) {
    *player->stats = fresh;
    const TrainingOutcome outcome = TrainPlayer(player, course, 2);
    EXPECT_EQ(player->stats->currentCondition, fresh.currentCondition - 2 * course.consumeCond);
    EXPECT_EQ(player->lastTrainingTick, TimeTick::Tick());
    *player->stats = fresh;
    player->stats->AddCurrentCondition(-2 * course.consumeCond);
    // For grade 2 the factor is 2 * 1.5 = 3. The adjustment depends on the player's state, so the
    // condition has to be spent before it is computed.
    const EffectOptionTable expected = EffectOptionTable(course.effectOption) * 2 * (1 + 0.25f * outcome.grade);
    EXPECT_EQ(outcome.change, Rules::Instance->AdjustEffect(player, expected, false)) << "grade " << outcome.grade;
    grades.insert(outcome.grade);
  }
  EXPECT_THAT(grades, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(OneRuleTest, AnAnswerPaysAtOnceAndEndsTheRequest) {
  test::Play("coins 0\nfans 0");
  People visitor(People::kPasserBy, 0);
  visitor.reqID = 2;
  const Ref<Player> responder = Starter();
  const int before = responder->stats->currentCondition;
  const RequestAnswer answer = AnswerVisitorRequest(visitor, responder);
  // The payment is random within this range, hence the two bounds instead of one number.
  const Range& range = PrefTycoon::Instance->specResReward;
  EXPECT_GE(answer.coins._cost, range.min);
  EXPECT_LE(answer.coins._cost, range.max);
  EXPECT_GT(answer.fans, 0);
  EXPECT_EQ(Saved().coin.Value(), answer.coins._cost);
  EXPECT_EQ(Saved().Fan(), answer.fans);
  // A tired responder stops at zero and does not go below it.
  EXPECT_EQ(responder->stats->currentCondition, std::max(0, before - Settings().peopleReqResConsumeCond));
}

TEST_F(OneRuleTest, ALessonGivesWhatItAsksThePlayerToSpend) {
  const Training& course = *Training::list.at(0);
  test::Play("coins 0");
  GiveLessonCoinsToTrain(course, 3);
  // The gift is exactly the price, so a player who starts with nothing can pay for the lesson and
  // has nothing over.
  EXPECT_EQ(Saved().coin.Value(), TrainingPrice(course, 3, 1)._cost);
}

}  // namespace
}  // namespace drive::Career
