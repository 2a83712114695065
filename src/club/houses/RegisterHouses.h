/*
 * Declares the one call that registers the houses' types.
 */
#pragma once

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterHouses();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
