/*
 * Registers the save envelope and the cipher setting with the reflection system.
 */
#include "core/save/FileData.h"
#include "core/save/SaveCipher.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterSave() {
  Register<FileData>();
  Register<SaveCipher>();
}

}  // namespace VellPackage
