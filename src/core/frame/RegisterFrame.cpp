/*
 * Registers the base of per-frame components, their manager and the routine host for reflection.
 */
#include "core/frame/RoutineHost.h"
#include "core/frame/UpdatableManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterFrame() {
  Register<UpdatableBehaviour>();
  Register<UpdatableManager>();
  Register<RoutineHost>();
}

}  // namespace VellPackage
