/*
 * Registers the settings types with the reflection system, CostType and PrefBase ahead of the
 * assets that use them.
 */
#include "core/settings/PrefSample.h"
#include "core/settings/PrefStandard.h"
#include "core/settings/PrefVellPackage.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterSettings() {
  Register<CostType>();
  Register<PrefBase>();
  Register<PrefVellPackage>();
  Register<PrefStandard>();
  Register<PrefSample>();
}

}  // namespace VellPackage
