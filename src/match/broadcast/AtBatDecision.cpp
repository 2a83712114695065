/*
 * Decides a simulated at-bat from the two sides' abilities and chance. The batter holds a small
 * bag of hit and miss tokens, refilled from his hit rate when it is empty. A hit token leads to a
 * second draw for its bases, and all but home runs then face a draw against the fielders.
 */
#include "match/broadcast/AtBatDecision.h"

#include "club/Lists.h"
#include "club/match/PlayState.h"
#include "match/broadcast/AtBat.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The upper bound is exclusive, so this gives 0 to 99.
int DrawPercent() { return Random::Range(0, 100); }

void RefillTokens(Player& batter, const PlayState& play) {
  constexpr int kTokenCount = 5;
  constexpr int kLowestRate = 5, kHighestRate = 80;
  constexpr float kPercentPerToken = 20;
  const int rate =
      batter.GetHitRate(*play.GetCurrentPitcher(), *play.GetCurrentCatcher(), kLowestRate, kHighestRate, 1);
  // A rate of 65 gives 65 / 20 = 3.25, so three hits and two misses; a rate of 5 rounds to no hit
  // at all.
  batter.currentGameHits.assign(RoundToInt(rate / kPercentPerToken), true);
  batter.currentGameHits.resize(kTokenCount, false);
}

bool IsFielded(const PlayState& play) {
  constexpr float kBasePercent = 15, kPercentPerAgility = 0.0045f;
  // An average agility of 2000 gives 2000 * 0.0045 + 15 = 24, so the draws 0 to 23 field the ball.
  return play.GetAllDefAverageAgi() * kPercentPerAgility + kBasePercent > DrawPercent();
}

}  // namespace

int AtBatDecision::GetRunning() {
  const PlayState& play = *PlayState::Instance;
  const Ref<Player> batter = play.GetCurrentBatter();
  // A place that names nobody is an out, so that the match still ends.
  if (!batter || !play.GetCurrentPitcher() || !play.GetCurrentCatcher()) return AtBat::kStrikeout;
  if (batter->currentGameHits.empty()) RefillTokens(*batter, play);
  // A miss token is a strikeout; a fielded out can only come from a hit token.
  if (!TakeRandom(batter->currentGameHits)) return AtBat::kStrikeout;
  const int bases = GetTypeHitAndRun();
  return bases != AtBat::kHomeRun && IsFielded(play) ? AtBat::kFieldedOut : bases;
}

// Reads the batter and the pitcher without a check, so both must exist, as GetRunning makes sure.
int AtBatDecision::GetTypeHitAndRun() {
  constexpr int kLowestRate = 1, kHighestRate = 15;
  constexpr float kTripleReach = 1.5f, kDoubleReach = 2;
  const PlayState& play = *PlayState::Instance;
  // Runs from 1 to 100. With a rate of 10, 1 to 9 is a home run, 10 to 14 a triple, 15 to 19 a
  // double and the rest a single.
  const int fromTop = 100 - DrawPercent();
  const int rate = play.GetCurrentBatter()->GetRunRate(*play.GetCurrentPitcher(), kLowestRate, kHighestRate, 1);
  if (fromTop < rate) return AtBat::kHomeRun;
  if (fromTop < kTripleReach * rate) return AtBat::kTriple;
  return fromTop < kDoubleReach * rate ? AtBat::kDouble : AtBat::kSingle;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
