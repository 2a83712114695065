/*
 * Exposes a static Quit to reflection and passes each call on to the quit plugin.
 */
#include "core/platform/QuitBridge.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Plugins.h"

namespace VellPackage {

void QuitBridge::Describe(TypeBuilder<QuitBridge>& type) { type.Methods<&QuitBridge::Quit>(); }

void QuitBridge::Quit() { QuitPlugin::Get().AN_Exit(); }

}  // namespace VellPackage
