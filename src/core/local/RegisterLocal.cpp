/*
 * Registers the types of localization with the reflection system.
 */
#include "core/local/FontReplace.h"
#include "core/local/Localization.h"
#include "core/local/Localize.h"
#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterLocal() {
  Register<LocalOptionProvider>();
  Register<Localization>();
  Register<Localize>();
  Register<LocalizeFormat>();
  Register<LocalizeFormatInverse>();
  Register<LocalizeLink>();
  Register<FontReplace>();
  Register<FontReplaceTextMesh>();
  Register<LocalMeshReplace>();
  // Hands over Exists as the test for names of the kind "text", the kind given to the key fields
  // of the labels.
  DataReader::AddNameKind("text", Localization::Exists);
}

}  // namespace VellPackage
