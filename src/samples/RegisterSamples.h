#pragma once

namespace VellPackage::Sample {

// Makes every type of this layer known by name.
void RegisterSamples();

}  // namespace VellPackage::Sample
