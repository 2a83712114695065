#pragma once

namespace VellPackage::Tycoon::Adoptor {

// Makes every type of this layer known by name.
void RegisterPeople();

}  // namespace VellPackage::Tycoon::Adoptor
