/*
 * Feeds a simulated ball game one cast at a time and checks its bases, count, outs, runs and half
 * innings. The tests write the game's state fields directly to set up a situation, then go through
 * ApplyCast, BaseRunning or PlayOneBall and read the same fields back. Every test gets a new game
 * component that has been restarted, so what one test writes does not reach the next.
 */
#include <gtest/gtest.h>

#include "club/roster/team/TeamVal.h"
#include "engine/scene/Node.h"
#include "samples/benches/SimulationSoftBallGame.h"
#include "tests/support/Forked.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using Game = SimulationSoftBallGame;
using Bases = std::array<bool, 3>;

class SimulationSoftBallGameTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame();
    game = Node::Create("simulation")->AddComponent<Game>();
    game->Restart();
  }

  void Count(std::initializer_list<int> casts) {
    for (const int cast : casts) game->ApplyCast(cast);
  }

  Handle<Game> game;
};

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kSimulationSoftBallGameSharesGame = test::ShareGame("SimulationSoftBallGameTest");

TEST_F(SimulationSoftBallGameTest, RunnersAdvanceByTheHit) {
  // The number returned is the runs scored, the batter included: a home run with full bases gives
  // 3 + 1 = 4. On a single with first and third taken, the runner on third scores, the one on
  // first moves to second and the batter takes first.
  const struct {
    Bases before;
    int hit;
    Bases after;
    int runs;
  } cases[] = {
      {{true, true, true}, Game::kHomeRun, {false, false, false}, 4},
      {{true, true, false}, Game::kDouble, {false, true, true}, 1},
      {{false, false, false}, Game::kSingle, {true, false, false}, 0},
      {{true, false, true}, Game::kSingle, {true, true, false}, 1},
      {{true, true, true}, Game::kSingle, {true, true, true}, 1},
      {{true, false, false}, Game::kTriple, {false, false, true}, 1},
      {{false, false, false}, Game::kHomeRun, {false, false, false}, 1},
  };
  for (const auto& [before, hit, after, runs] : cases) {
    game->baseBar = before;
    EXPECT_EQ(game->BaseRunning(hit), runs) << "hit " << hit;
    EXPECT_EQ(game->baseBar, after) << "hit " << hit;
  }
}

TEST_F(SimulationSoftBallGameTest, TheRunsOfAHitGoToTheBattingSide) {
  game->baseBar = {true, true, true};
  // The ball and the strike come first so that the zeros below prove that a hit resets the count.
  // The top half books its runs in AR and the bottom half in BR, both indexed by an inning that
  // starts at 0.
  Count({Game::kBall, Game::kStrike, Game::kHomeRun});
  EXPECT_EQ(game->AR[0], 4);
  EXPECT_EQ(game->ball, 0);
  EXPECT_EQ(game->strike, 0);
  game->isBottom = true;
  game->inning = 2;
  game->baseBar = {false, true, false};
  Count({Game::kDouble});
  EXPECT_EQ(game->BR[2], 1);
  EXPECT_EQ(game->baseBar, (Bases{false, true, false}));
}

TEST_F(SimulationSoftBallGameTest, AFoulCountsAsAStrikeOnlyBelowTwo) {
  // The first two fouls bring the strikes to 2 and the other two change nothing. Only a real
  // strike then makes the out and clears the count.
  Count({Game::kFoul, Game::kFoul, Game::kFoul, Game::kFoul});
  EXPECT_EQ(game->strike, 2);
  EXPECT_EQ(game->outCount, 0);
  Count({Game::kStrike});
  EXPECT_EQ(game->strike, 0);
  EXPECT_EQ(game->outCount, 1);
}

TEST_F(SimulationSoftBallGameTest, TheFourthBallIsASingle) {
  game->baseBar = {true, false, true};
  Count({Game::kBall, Game::kBall, Game::kStrike, Game::kBall});
  EXPECT_EQ(game->ball, 3);
  // With first and third taken this must give the same result as a single: one run, and runners on
  // first and second.
  Count({Game::kBall});
  EXPECT_EQ(game->ball, 0);
  EXPECT_EQ(game->strike, 0);
  EXPECT_EQ(game->baseBar, (Bases{true, true, false}));
  EXPECT_EQ(game->AR[0], 1);
}

TEST_F(SimulationSoftBallGameTest, TheThirdOutEndsTheHalfAndClearsTheBases) {
  const auto strikeOut = [this] { Count({Game::kStrike, Game::kStrike, Game::kStrike}); };
  game->baseBar = {true, true, true};
  strikeOut();
  strikeOut();
  // Two outs leave the runners where they are. The third resets the outs, clears the bases and
  // passes to the bottom half of the same inning.
  EXPECT_EQ(game->baseBar, (Bases{true, true, true}));
  strikeOut();
  EXPECT_EQ(game->outCount, 0);
  EXPECT_TRUE(game->isBottom);
  EXPECT_EQ(game->inning, 0);
  EXPECT_EQ(game->baseBar, (Bases{false, false, false}));

  // Puts a runner on first, so that the end of the bottom half also has a base to clear.
  Count({Game::kSingle});
  strikeOut();
  strikeOut();
  strikeOut();
  EXPECT_FALSE(game->isBottom);
  EXPECT_EQ(game->inning, 1);
  EXPECT_EQ(game->baseBar, (Bases{false, false, false}));
}

TEST_F(SimulationSoftBallGameTest, NothingIsPlayedAfterTheTwelfthInningUntilRestart) {
  int balls = 0;
  // The limit ends the loop even if the game never does, and the assertion below then reports it.
  while (!game->IsOver() && balls < 100000) {
    game->PlayOneBall();
    ++balls;
  }
  ASSERT_TRUE(game->IsOver());
  // AR has kInnings entries, so this value is one past its last index.
  EXPECT_EQ(game->inning, Game::kInnings);
  const auto runs = game->AR;
  game->PlayOneBall();
  EXPECT_EQ(game->inning, Game::kInnings);
  EXPECT_EQ(game->AR, runs);
  EXPECT_EQ(game->ball + game->strike + game->outCount, 0);

  game->Restart();
  EXPECT_FALSE(game->IsOver());
  EXPECT_EQ(game->AR, (std::array<int, Game::kInnings>{}));
  EXPECT_EQ(game->Ateam->id, "AAA");
  EXPECT_EQ(game->Bteam->id, "BBB");
  for (balls = 0; !game->isBottom && balls < 10000; ++balls) game->PlayOneBall();
  EXPECT_TRUE(game->isBottom);
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
