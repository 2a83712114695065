/*
 * Gives static access to the start screen's cover and to the camera of the menus, which enter
 * themselves in Instance when created. The camera's functions change its layers, projection and
 * field of view.
 */
#include "ui/transition/Markers.h"

#include <cmath>

#include "core/settings/PrefVellPackage.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/templates/Scenes.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage {
namespace {

// Wraps the index into 0 to 31, since a shift by 32 or more is undefined; 33 gives bit 1.
uint32_t LayerBit(int index) { return 1u << (index & 31); }

}  // namespace

void MarkerStartScreenCover::Describe(TypeBuilder<MarkerStartScreenCover>& type) {
  type.Base<Component>();
  type.Field<&MarkerStartScreenCover::anchor>();
  type.Methods<&EnableCover, &DisableCover>();
}

void MarkerStartScreenCover::ShowCover(bool show) {
  // OnDisabled clears Instance, so a cover that was disabled has to be searched for again.
  if (!Instance) Instance = Scenes::FindComponent<MarkerStartScreenCover>();
  if (Instance) Instance->anchor->SetActive(show);
}

void MarkerUICamera::Describe(TypeBuilder<MarkerUICamera>& type) {
  type.Base<Component>();
  type.Fields<&MarkerUICamera::persSize, &MarkerUICamera::startWithOthoMode>();
  type.Methods<&ActiveLayerMask, &DeactiveLayerMask, &ChangeMode>();
}

void MarkerUICamera::OnCreated() {
  Instance = this;
  cam = GetComponent<Camera>();
  if (startWithOthoMode) cam->orthographic = true;
}

void MarkerUICamera::ActiveLayerMask(int index) {
  if (cam) cam->cullingMask.bits |= LayerBit(index);
}

void MarkerUICamera::DeactiveLayerMask(int index) {
  if (cam) cam->cullingMask.bits &= ~LayerBit(index);
}

void MarkerUICamera::ChangeMode(int mode) {
  if (cam) {
    cam->orthographic = mode == 0;
    cam->fieldOfView = Instance->FieldOfView();
  }
  // Raised even when there is no camera to change.
  OnUICamModeChange.Raise(mode);
}

// A canvas narrower than the reference screen has grown in height, and the view widens with it.
float MarkerUICamera::FieldOfView() const {
  if (!MenuManager::Instance) return persSize;
  const Vec2 canvas = MenuManager::Instance->mainMenuPanel->CanvasSize();
  const Vec2 screen = PrefVellPackage::Instance->screenSize;
  if (canvas.x / canvas.y >= screen.x / screen.y) return persSize;
  // The distance at which the reference height spans half of persSize, so a canvas of that height
  // would give persSize again.
  const float distance = screen.y / std::tan(persSize / 2 * kDegreesToRadians);
  // With persSize 90 and a canvas twice the reference height, 90 * 63.4 / 45 gives about 126.9
  // degrees.
  return persSize * std::atan(canvas.y / distance) / std::atan(screen.y / distance);
}

}  // namespace VellPackage
