#include "engine/RegisterEngine.h"

namespace engine {

void RegisterScene();
void RegisterRender();
void RegisterPhysics();

void RegisterEngine() {
  RegisterScene();
  RegisterRender();
  RegisterPhysics();
}

}  // namespace engine
