/*
 * Moves widgets each frame so that they stay over their world points. The late update refreshes
 * the camera and canvas size, then calls the subclass's PlaceMarkers, which can use Place and
 * ToCanvas with those values.
 */
#include "screens/building/WorldOverlay.h"

#include "core/utility/TransformExtension.h"
#include "engine/render/Camera.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage::Tycoon {

WorldOverlay::WorldOverlay() {
  onUpdate = false;
  onLateUpdate = true;
}

// The canvas is measured anew each frame, since the window can be resized.
void WorldOverlay::OnLateUpdate(float, float, float, float) {
  if (!mainCam) mainCam = Camera::Main();
  screenArea = MenuManager::Instance->mainMenuPanel->CanvasSize();
  if (mainCam) PlaceMarkers();
}

Vec2 WorldOverlay::ToCanvas(const Camera& camera, Vec3 point) const {
  // Viewport coordinates run from 0 to 1, and subtracting 0.5 puts the origin mid-canvas: (0.75,
  // 0.5) on a 1920 by 1080 canvas becomes (480, 0).
  return (Vec2(camera.WorldToViewport(point)) - 0.5f) * screenArea;
}

void WorldOverlay::Place(const std::vector<Handle<Node>>& markers, const std::vector<Vec3>& points) const {
  // Marker i belongs to point i; too few points make at() throw.
  for (size_t i = 0; i < markers.size(); ++i) markers[i]->SetAnchoredPosition(ToCanvas(*mainCam, points.at(i)));
}

Handle<Node> WorldOverlay::Copy(Handle<Node> original, Handle<Node> anchor) {
  return TransformExtension::InstanceAndReset(original, anchor);
}

}  // namespace VellPackage::Tycoon
