#include "town/RegisterTown.h"

namespace VellPackage::Tycoon {

void RegisterTown() {
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon
