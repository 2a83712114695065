/*
 * Shifts the viewport point so that the middle is zero, then scales it: 0.75 across a canvas 800
 * wide gives 200.
 */
#include "ui/menu/CanvasPoint.h"

#include "engine/render/Camera.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage {

Vec2 CanvasPointOf(Vec3 worldPoint) {
  const Vec2 viewport(Camera::Main()->WorldToViewport(worldPoint));
  return (viewport - 0.5f) * MenuManager::Instance->mainMenuPanel->CanvasSize();
}

}  // namespace VellPackage
