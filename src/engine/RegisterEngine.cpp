#include "engine/RegisterEngine.h"

namespace engine {

void RegisterRender();
void RegisterPhysics();

void RegisterEngine() {
  // One line for each folder.
  RegisterRender();
  RegisterPhysics();
}

}  // namespace engine
