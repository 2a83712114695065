/*
 * Registers the two navigation components, the agent and the surface.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterNavigation() {
  Register<NavAgent>();
  Register<NavSurface>();
}

}  // namespace engine
