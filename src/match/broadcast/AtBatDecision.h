#pragma once

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Decides the at-bat on the field from abilities alone, in the codes of AtBat.h.
class AtBatDecision {
 public:
  // Draws one of the batter's five hit tokens; a hit short of a home run can still be fielded.
  static int GetRunning();
  // How many bases a hit is worth.
  static int GetTypeHitAndRun();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
