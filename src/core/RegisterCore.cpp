#include "core/RegisterCore.h"

namespace VellPackage {

void RegisterCore() {
  // One line for each folder.
}

}  // namespace VellPackage
