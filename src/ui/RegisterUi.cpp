#include "ui/RegisterUi.h"

namespace VellPackage {

void RegisterUi() {
  // One line for each folder.
}

}  // namespace VellPackage
