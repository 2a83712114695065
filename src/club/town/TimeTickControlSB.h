#pragma once

#include "town/clock/TimeTickControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The club's clock skips the night, and tells the game flow of each morning.
class TimeTickControlSB : public TimeTickControl {
 public:
  void IntoNight() override;
  void IntoDay() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
