#pragma once

// What the tiredness question before a match tells the user, worked out from the data so that it stays true: the
// share of his condition that a league game costs each starter, the share that a day in the dormitory gives back, the
// days of rest there that make up for one game, and the condition below which a player left in town rests (above it
// the town's walkers go out to act, so a day there gives back only that far). Shares are in percent, as condition is
// shown.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

struct RestAdvice {
  int gameCostPercent = 0;
  int dormitoryDayPercent = 0;
  int daysAfterGame = 0;
  int townRestsBelowPercent = 0;
};

RestAdvice GetRestAdvice();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
