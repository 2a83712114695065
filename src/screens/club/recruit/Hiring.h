#pragma once

#include "club/roster/Player.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The steps that hiring from the hub and hiring in town share.
namespace Hiring {

// Tells the user when it answers no.
bool CheckRoom();
// Posts the news and marks the career modified.
void Announce(const Player& player);

}  // namespace Hiring

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
