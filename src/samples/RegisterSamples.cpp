#include "samples/RegisterSamples.h"

namespace VellPackage::Sample {

void RegisterSamples() {
  // One line for each folder.
}

}  // namespace VellPackage::Sample
