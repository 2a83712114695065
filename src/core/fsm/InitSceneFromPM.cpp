/*
 * Goes through the live initialisers in the order in which Scenes yields them and stops at the
 * first whose node name fits.
 */
#include "core/fsm/InitSceneFromPM.h"

#include "engine/scene/templates/Scenes.h"

namespace VellPackage {

Handle<InitSceneFromPM> InitSceneFromPM::Find(const std::string& objectName) {
  for (const Handle<InitSceneFromPM> initialiser : Scenes::FindComponents<InitSceneFromPM>()) {
    if (objectName.empty() || initialiser->Name() == objectName) return initialiser;
  }
  return nullptr;
}

}  // namespace VellPackage
