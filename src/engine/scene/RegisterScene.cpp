/*
 * Registers the Node and Component types with the reflection system.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

void RegisterScene() {
  Register<Node>();
  Register<Component>();
}

}  // namespace engine
