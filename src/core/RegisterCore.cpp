#include "core/RegisterCore.h"

namespace VellPackage {

void RegisterFrame();
void RegisterModel();

void RegisterCore() {
  RegisterFrame();
  RegisterModel();
  // One line for each folder.
}

}  // namespace VellPackage
