/*
 * Declares the function that registers the sponsor and media types.
 */
#pragma once

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterSponsors();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
