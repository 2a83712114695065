#include "economy/RegisterEconomy.h"

namespace VellPackage {

void RegisterEconomy() {
  // One line for each folder.
}

}  // namespace VellPackage
