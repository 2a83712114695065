#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

// Makes its node's camera the one that shows the canvases, and keeps it where their plane just fills the screen, in
// either projection. Without one, the canvases are drawn over the last camera.
class CanvasCamera : public Component {
 public:
  static void FitAllToScreen();
  // None when no camera draws.
  static const Camera* Showing();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void FitToScreen();
};

}  // namespace engine
