#pragma once

#include "club/houses/Training.h"
#include "club/roster/Player.h"

// A run of a course in the training room, as the room's screen, the driver and the benchmarks take it.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

struct TrainingOutcome {
  int grade = 0;             // 0 to 4.
  EffectOptionTable change;  // After minus before.
};

// The grade of the best training house in the town, or 0; it decides the courses that the town's shortcut offers.
int BestTrainingHouseGrade();
// The course's price for that many players, repeated that many times.
Cost TrainingPrice(const Training& course, int players, int runs);
// Spends the player's condition, draws his grade and gives him the course's effects, larger by a quarter a grade.
// The caller pays.
TrainingOutcome TrainPlayer(const Ref<Player>& player, const Training& course, int runs);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
