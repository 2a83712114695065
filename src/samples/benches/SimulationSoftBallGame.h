#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;
class TeamVal;

// Plays a match between two new clubs pitch by pitch, from their abilities alone, to try out the numbers of the
// duel between pitcher and batter. Club "AAA" bats in the top half of each inning.
class SimulationSoftBallGame : public Component {
 public:
  static constexpr int kInnings = 12;
  // What OneBallCast answers; a hit is the number of bases that the batter takes.
  static constexpr int kStrike = -2, kFoul = -1, kBall = 0, kSingle = 1, kDouble = 2, kTriple = 3, kHomeRun = 4;

  static void Describe(TypeBuilder<SimulationSoftBallGame>& type);

  static inline Handle<SimulationSoftBallGame> Instance;

  void Restart();
  // Does nothing once the last inning is over, until Restart.
  void PlayOneBall();
  int OneBallCast() const;
  // Counts that outcome of a pitch.
  void ApplyCast(int cast);
  // Moves the runners and puts the batter on base number `bases`; answers the runs scored.
  int BaseRunning(int bases);

  bool IsOver() const { return inning >= kInnings; }
  Ref<Player> Pitcher() const;
  Ref<Player> Batter() const;

  Ref<TeamVal> Ateam, Bteam;
  int inning = 0;
  std::array<int, kInnings> AR{}, BR{};
  // Hits, errors and balls of each side, which the simulator keeps at 0.
  int AH = 0, BH = 0, AE = 0, BE = 0, AB = 0, BB = 0;
  int ball = 0, strike = 0, outCount = 0;
  bool isBottom = false;
  std::array<bool, 3> baseBar{};  // First, second and third base taken.
  int aBatterOrder = 0, bBatterOrder = 0;

 private:
  void OnCreated() override { Instance = this; }
  void OnStart() override { Restart(); }
  void Hit(int bases);
  void Out();
};

// Shows the simulator's match: the runs of each inning, the count, the bases, and plays on by itself when asked.
class SimulationBoard : public Component {
 public:
  static void Describe(TypeBuilder<SimulationBoard>& type);

  void OnButtonAutoPlay();

  // A row for each side: the club's name, a label for each inning, and one for the total.
  Handle<Node> aRow, bRow;
  Handle<Label> countText, basesText, stateText, autoText;
  float secondsPerBall = 0.1f;

 private:
  void Update() override;
  void Show(const SimulationSoftBallGame& game);

  bool autoPlay = false;
  float sinceBall = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
