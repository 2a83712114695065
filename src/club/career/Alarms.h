#pragma once

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Sets the career's alarm flags and their count from how the club stands, and tells the town screen.
void UpdateAlarms();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
