/*
 * Registers both kinds of flag entry and the sample component for reflection.
 */
#include "core/flags/FlagTest.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterFlags() {
  Register<FlagEntity>();
  Register<FlagStringEntity>();
  Register<FlagTest>();
}

}  // namespace VellPackage
