#include "core/RegisterCore.h"

namespace VellPackage {

void RegisterFrame();
void RegisterModel();
void RegisterSettings();
void RegisterFlags();
void RegisterTimers();
void RegisterLocal();
void RegisterResources();
void RegisterPlatform();
void RegisterSave();

void RegisterCore() {
  RegisterFrame();
  RegisterModel();
  RegisterSettings();
  RegisterFlags();
  RegisterTimers();
  RegisterLocal();
  RegisterResources();
  RegisterPlatform();
  // One line for each folder.
  RegisterSave();
}

}  // namespace VellPackage
