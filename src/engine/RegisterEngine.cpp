/*
 * Runs the registration functions declared below in turn; a further one needs both a declaration
 * here and a call in RegisterEngine.
 */
#include "engine/RegisterEngine.h"

namespace engine {

void RegisterScene();
void RegisterFsm();
void RegisterServices();
void RegisterRender();
void RegisterPaint();
void RegisterText();
void RegisterPhysics();
void RegisterNavigation();
void RegisterWidgets();
void RegisterAudio();
void RegisterAnimation();

void RegisterEngine() {
  RegisterScene();
  RegisterFsm();
  RegisterServices();
  RegisterRender();
  RegisterPaint();
  RegisterText();
  RegisterPhysics();
  RegisterNavigation();
  RegisterWidgets();
  RegisterAudio();
  RegisterAnimation();
}

}  // namespace engine
