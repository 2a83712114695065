#pragma once

// What the tiredness question before a match tells the user, worked out from the data so that it stays true: the
// share of his condition that a league game costs each starter, the share that a day in the dormitory gives back, and
// the days of rest there that make up for one game. Shares are in percent, as condition is shown.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

struct RestAdvice {
  int gameCostPercent = 0;
  int dormitoryDayPercent = 0;
  int daysAfterGame = 0;
};

RestAdvice GetRestAdvice();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
