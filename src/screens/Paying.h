#pragma once

#include "economy/Cost.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Takes the price from the wallet, or offers the way to the shop and answers false.
bool Pay(const Cost& price);
// The same, but a tutorial goes on unpaid when the wallet falls short.
bool PayOrWaiveInTutorial(const Cost& price);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
