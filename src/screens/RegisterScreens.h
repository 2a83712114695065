#pragma once

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Makes every type of this layer known by name.
void RegisterScreens();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
