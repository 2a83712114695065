/*
 * Gathers the registration of the core's parts into one call. Each part's function is declared
 * here and not in a header, so a new part needs both a declaration and a call.
 */
#include "core/RegisterCore.h"

namespace VellPackage {

void RegisterFrame();
void RegisterModel();
void RegisterAudio();
void RegisterSettings();
void RegisterFlags();
void RegisterTimers();
void RegisterLocal();
void RegisterResources();
void RegisterPlatform();
void RegisterSave();
void RegisterFlow();

void RegisterCore() {
  RegisterFrame();
  RegisterModel();
  RegisterAudio();
  RegisterSettings();
  RegisterFlags();
  RegisterTimers();
  RegisterLocal();
  RegisterResources();
  RegisterPlatform();
  RegisterSave();
  RegisterFlow();
}

}  // namespace VellPackage
