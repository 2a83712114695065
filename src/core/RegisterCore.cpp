#include "core/RegisterCore.h"

namespace VellPackage {

void RegisterFrame();
void RegisterModel();
void RegisterSave();

void RegisterCore() {
  RegisterFrame();
  RegisterModel();
  // One line for each folder.
  RegisterSave();
}

}  // namespace VellPackage
