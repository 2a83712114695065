#pragma once

#include "club/roster/Player.h"
#include "economy/Cost.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The steps that hiring from the hub and hiring in town share. The first two tell the user when they answer no.
namespace Hiring {

bool CheckRoom();
bool Pay(const Cost& price);
// Posts the news and marks the career modified.
void Announce(const Player& player);

}  // namespace Hiring

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
