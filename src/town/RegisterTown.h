#pragma once

namespace VellPackage::Tycoon {

// Makes every type of this layer known by name.
void RegisterTown();

}  // namespace VellPackage::Tycoon
