#pragma once

#include "economy/Cost.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A club with fewer players than a match needs, which cannot pay even the cheapest of the new players on offer (on
// the recruit page or from a walker in town), may hire one at that price all the same: a club in debt would otherwise
// forfeit every game from then on, and a forfeit only deepens the debt. The price is still owed, and is taken from
// the coins below 0 (`Wallet::SubCredit`), so that a dismissal followed by such a hire costs what any hire costs.
// Dearer new players and free agents, who cost gems, are not waived.
bool IsHireWaived(const Cost& price);
// When the hire IsHireWaived, takes its price as owed and answers true; else leaves the wallet alone for the caller
// to charge as ever.
bool BookWaivedHire(const Cost& price);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
