#include "engine/RegisterEngine.h"

namespace engine {

void RegisterScene();
void RegisterRender();
void RegisterPhysics();
void RegisterWidgets();

void RegisterEngine() {
  RegisterScene();
  RegisterRender();
  RegisterPhysics();
  RegisterWidgets();
}

}  // namespace engine
