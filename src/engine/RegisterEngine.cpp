#include "engine/RegisterEngine.h"

namespace engine {

void RegisterScene();
void RegisterRender();
void RegisterPhysics();
void RegisterWidgets();
void RegisterAudio();

void RegisterEngine() {
  RegisterScene();
  RegisterRender();
  RegisterPhysics();
  RegisterWidgets();
  RegisterAudio();
}

}  // namespace engine
