/*
 * Enters the platform types, from the quit bridge to the cloud manager, in the reflection
 * registry.
 */
#include "core/platform/PlatformComponents.h"
#include "core/platform/QuitBridge.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterPlatform() {
  Register<QuitBridge>();
  Register<AppVersionUI>();
  Register<PlatformSelectObject>();
  Register<ICloudManager>();
}

}  // namespace VellPackage
