/*
 * A pitch is drawn from the abilities of pitcher and batter, turned into an outcome number, and
 * counted into balls, strikes, outs, bases and runs. PlayOneBall drives that path: OneBallCast
 * draws without changing the match, ApplyCast updates the count, and Hit and Out carry out what
 * ends a batter's turn. Restart creates the clubs and has to run before a ball is played. The
 * board reaches the match through Instance, plays balls by elapsed time and redraws its labels
 * from the match's public fields.
 */
#include "samples/benches/SimulationSoftBallGame.h"

#include <numeric>

#include "club/roster/team/TeamVal.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kBallsToWalk = 4, kStrikesToOut = 3, kOutsToChange = 3;

Ref<TeamVal> NewClub(const std::string& id) {
  constexpr int kLevel = 0;
  const Ref<TeamVal> club = MakeRef<TeamVal>(id, kLevel);
  club->AutoArrangement();
  return club;
}

}  // namespace

void SimulationSoftBallGame::Describe(TypeBuilder<SimulationSoftBallGame>& type) {
  using T = SimulationSoftBallGame;
  type.Base<Component>();
  type.Methods<&T::Restart, &T::PlayOneBall>();
}

void SimulationSoftBallGame::Restart() {
  Ateam = NewClub("AAA");
  Bteam = NewClub("BBB");
  aBatterOrder = bBatterOrder = 0;
  isBottom = false;
  inning = 0;
  AR.fill(0);
  BR.fill(0);
  baseBar.fill(false);
  ball = strike = outCount = 0;
  AH = BH = AE = BE = AB = BB = 0;
}

// The fielding side pitches: in the bottom half club B bats, so the pitcher comes from club A.
// Batter reads the same flag the other way round.
Ref<Player> SimulationSoftBallGame::Pitcher() const { return (isBottom ? Ateam : Bteam)->GetPitcher(); }

Ref<Player> SimulationSoftBallGame::Batter() const {
  return isBottom ? Bteam->GetBatter(bBatterOrder) : Ateam->GetBatter(aBatterOrder);
}

// Each ability is drawn once a pitch. Control makes strikes; power decides between balls and the length of a hit.
int SimulationSoftBallGame::OneBallCast() const {
  constexpr float kPitcherPowerShare = 0.5f;
  constexpr int kLeastStrike = 100, kMostStrike = 800, kLeastPower = 100, kMostPower = 1000, kOutOf = 1000;
  constexpr int kLeastReach = -550, kMostReach = -451, kHomeRunOver = 90, kTripleOver = 75, kDoubleOver = 40;
  constexpr int kFoulPercent = 30;
  const PlayerStats& batter = *Batter()->stats;
  const PlayerStats& pitcher = *Pitcher()->stats;
  const int batterControl = batter.RandomControl(), batterPower = batter.RandomPower();
  const int pitcherControl = pitcher.RandomControl(), pitcherPower = pitcher.RandomPower();

  const float strikeChance =
      Clamp<float>(batterControl - (pitcherPower * kPitcherPowerShare + pitcherControl), kLeastStrike, kMostStrike);
  if (strikeChance >= Random::Range(0, kOutOf)) return kStrike;
  // A batter power of 900 against 400 gives 500, which is a ball about half the time. Otherwise
  // the reach falls between -50 and 49, so 41 or more is a double and the rest a single or a foul.
  const int power = Clamp(batterPower - pitcherPower, kLeastPower, kMostPower);
  if (power >= Random::Range(0, kOutOf)) return kBall;
  const int reach = power + Random::Range(kLeastReach, kMostReach + 1);
  if (reach > kHomeRunOver) return kHomeRun;
  if (reach > kTripleOver) return kTriple;
  if (reach > kDoubleOver) return kDouble;
  return Random::Range(0, 100) < kFoulPercent ? kFoul : kSingle;
}

void SimulationSoftBallGame::PlayOneBall() {
  // IsOver has to be asked first, since after the last inning the index lies past the end of the
  // run arrays.
  if (!IsOver()) ApplyCast(OneBallCast());
}

void SimulationSoftBallGame::ApplyCast(int cast) {
  switch (cast) {
    case kBall:
      if (++ball == kBallsToWalk) Hit(kSingle);
      break;
    case kStrike:
      if (++strike == kStrikesToOut) Out();
      break;
    case kFoul:
      // A foul raises the count from 0 to 1 or from 1 to 2, but cannot bring the third strike.
      if (strike < kStrikesToOut - 1) ++strike;
      break;
    default: Hit(cast);
  }
}

void SimulationSoftBallGame::Hit(int bases) {
  ball = strike = 0;
  const int runs = BaseRunning(bases);
  (isBottom ? BR : AR).at(inning) += runs;
}

// The third out also clears the bases, which the other club would otherwise inherit.
void SimulationSoftBallGame::Out() {
  ball = strike = 0;
  if (++outCount < kOutsToChange) return;
  outCount = 0;
  baseBar.fill(false);
  // The inning goes up only after its bottom half, so this test must come before isBottom is
  // flipped.
  if (isBottom) ++inning;
  isBottom = !isBottom;
}

int SimulationSoftBallGame::BaseRunning(int bases) {
  auto& [first, second, third] = baseBar;
  if (bases == kHomeRun) {
    const int runs = 1 + first + second + third;
    baseBar.fill(false);
    return runs;
  }
  int runs = 0;
  // Runners leave from third base back to first, so that a base is emptied before the runner
  // behind moves onto it. On a double with first and third taken, third scores, first goes to
  // third and the batter ends on second: one run.
  if (std::exchange(third, false)) ++runs;
  if (std::exchange(second, false)) {
    if (bases == kSingle)
      third = true;
    else
      ++runs;
  }
  if (std::exchange(first, false)) {
    if (bases == kSingle)
      second = true;
    else if (bases == kDouble)
      third = true;
    else
      ++runs;
  }
  baseBar.at(bases - 1) = true;
  return runs;
}

void SimulationBoard::Describe(TypeBuilder<SimulationBoard>& type) {
  using T = SimulationBoard;
  type.Base<Component>();
  type.Fields<&T::aRow, &T::bRow, &T::countText, &T::basesText, &T::stateText, &T::autoText, &T::secondsPerBall>();
  type.Methods<&T::OnButtonAutoPlay>();
}

void SimulationBoard::OnButtonAutoPlay() {
  autoPlay = !autoPlay;
  sinceBall = 0;
}

void SimulationBoard::Update() {
  const Handle<SimulationSoftBallGame> game = SimulationSoftBallGame::Instance;
  if (!game || !game->Ateam) return;
  // Time left over is carried to the next frame: 0.25 seconds at 0.1 a ball plays two balls and
  // keeps 0.05. secondsPerBall must be above zero, or the loop would not end.
  for (sinceBall += autoPlay ? Time::Delta() : 0; sinceBall >= secondsPerBall; sinceBall -= secondsPerBall) {
    game->PlayOneBall();
  }
  if (game->IsOver()) autoPlay = false;
  Show(*game);
}

void SimulationBoard::Show(const SimulationSoftBallGame& game) {
  // An inning that has not begun for a side stays blank.
  const auto showRuns = [&game](const std::array<int, SimulationSoftBallGame::kInnings>& runs, const Node& row,
                                bool isBottom) {
    // The row needs at least 14 children: the name at 0, the innings at 1 to 12 and the total at
    // 13.
    const std::vector<Handle<Node>> cells = row.Children();
    const auto cell = [&cells](size_t index) { return cells.at(index)->GetComponent<Label>(); };
    for (int index = 0; index < SimulationSoftBallGame::kInnings; ++index) {
      // In the top of the third inning, index 2 counts as begun for club A but not yet for club B.
      const bool isBegun = index < game.inning || (index == game.inning && (!isBottom || game.isBottom));
      cell(index + 1)->SetText(isBegun ? FormatNumber(runs[index]) : "");
    }
    cell(SimulationSoftBallGame::kInnings + 1)->SetText(FormatNumber(std::accumulate(runs.begin(), runs.end(), 0)));
  };
  showRuns(game.AR, *aRow, false);
  showRuns(game.BR, *bRow, true);
  countText->SetText(Format("B {0}   S {1}   O {2}", game.ball, game.strike, game.outCount));
  const auto base = [&game](int index) { return game.baseBar[index] ? "◆" : "◇"; };
  basesText->SetText(Format("1st {0}   2nd {1}   3rd {2}", base(0), base(1), base(2)));
  stateText->SetText(game.IsOver() ? "Game over"
                                   : Format("{0} {1}", game.isBottom ? "Bottom" : "Top", game.inning + 1));
  autoText->SetText(autoPlay ? "Stop" : "Auto play");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
