#pragma once

namespace VellPackage {

// Makes every type of this layer known by name.
void RegisterUi();

}  // namespace VellPackage
