/*
 * Places cameras so that the canvas plane fills the screen, and picks the camera that shows it.
 * Enabled components join a roster that FitAllToScreen goes through, while Showing searches the
 * cameras on the screen.
 */
#include "engine/widgets/canvas/CanvasCamera.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/canvas/Canvas.h"

namespace engine {

void CanvasCamera::FitAllToScreen() {
  for (CanvasCamera* each : Roster<CanvasCamera>::Members()) each->FitToScreen();
}

const Camera* CanvasCamera::Showing() {
  const std::vector<Camera*> cameras = Camera::OnScreen();
  // Searched from the end, so the last of several canvas cameras wins.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if ((*camera)->GetComponent<CanvasCamera>()) return *camera;
  }
  return cameras.empty() ? nullptr : cameras.back();
}

void CanvasCamera::OnEnabled() {
  Roster<CanvasCamera>::Join(this);
  FitToScreen();
}

void CanvasCamera::OnDisabled() { Roster<CanvasCamera>::Leave(this); }

void CanvasCamera::FitToScreen() {
  const Handle<Camera> camera = GetComponent<Camera>();
  if (!camera) return;
  camera->orthographicSize = Canvas::RootSize().y * Canvas::kWorldPerUnit / 2;
  // The distance at which half the height fills half the angle: a root 720 units high gives 3.6,
  // and at 90 degrees the tangent is 1, so z is -3.6.
  const Vec3 position{0, 0, -camera->orthographicSize / std::tan(camera->fieldOfView / 2 * kDegreesToRadians)};
  if (GetNode()->WorldPosition() != position) GetNode()->SetWorldPosition(position);
}

}  // namespace engine
