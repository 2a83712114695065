#pragma once

namespace VellPackage {

// Makes every type of this layer known by name.
void RegisterCore();

}  // namespace VellPackage
