#include "engine/RegisterEngine.h"

namespace engine {

void RegisterScene();
void RegisterRender();
void RegisterPaint();
void RegisterText();
void RegisterPhysics();
void RegisterWidgets();
void RegisterAudio();
void RegisterAnimation();

void RegisterEngine() {
  RegisterScene();
  RegisterRender();
  RegisterPaint();
  RegisterText();
  RegisterPhysics();
  RegisterWidgets();
  RegisterAudio();
  RegisterAnimation();
}

}  // namespace engine
