#pragma once

#include "economy/Cost.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A club with fewer players than a match needs, and without the coins for a new player, hires him unpaid: a club in
// debt would otherwise forfeit every game from then on, and a forfeit only deepens the debt. Free agents, who cost
// gems, are not waived.
bool IsHireWaived(const Cost& price);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
