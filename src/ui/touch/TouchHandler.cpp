/*
 * Follows the pointer from press to release and raises the static touch events. A press that is
 * let through sets touchStart; until the release each frame raises OnTouchMove. A press on a
 * blocking widget leaves touchStart false, so the rest of that touch is ignored.
 */
#include "ui/touch/TouchHandler.h"

#include <algorithm>
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/widgets/PointerRouter.h"
#include "ui/transition/Markers.h"

namespace VellPackage {

void TouchHandler::Describe(TypeBuilder<TouchHandler>& type) {
  type.Base<Component>();
  type.Fields<&TouchHandler::touchOverUI, &TouchHandler::touchExceptTag, &TouchHandler::dragThroughTag>();
}

// Read at the start rather than in OnCreated, because MarkerUICamera sets cam in its own
// OnCreated.
void TouchHandler::OnStart() { uiCamera = MarkerUICamera::cam; }

void TouchHandler::Update() {
  if (Input::PointerPressed()) return BeginTouch();
  if (!touchStart) return;
  Input::PointerHeld() ? OnTouchMove.Raise(TouchPosition()) : EndTouch();
}

void TouchHandler::BeginTouch() {
  const std::vector<Handle<Node>> hits = PointerRouter::HitTestAll(Input::PointerPosition());
  const auto isExcepted = [this](Handle<Node> hit) { return !touchExceptTag.empty() && hit->Tag() == touchExceptTag; };
  const auto letsPass = [this](Handle<Node> hit) { return !dragThroughTag.empty() && hit->Tag() == dragThroughTag; };
  // An empty list passes all_of, so a touch outside every widget begins whatever the settings are.
  touchStart = std::ranges::all_of(hits, letsPass) || (touchOverUI && std::ranges::none_of(hits, isExcepted));
  if (!touchStart) return;
  // A touch let through a widget can drag, but never becomes a tap on the world.
  objTouchStart = hits.empty();
  touchStartPos = TouchPosition();
  OnTouchBegin.Raise(touchStartPos);
}

void TouchHandler::EndTouch() {
  // Measured in the units of TouchPosition, so in world units when there is a UI camera.
  constexpr float kTapReach = 0.2f;
  touchStart = false;
  const Vec2 position = TouchPosition();
  const bool canTap = std::exchange(objTouchStart, false) && !Input::PointerCancelled();
  if (canTap && glm::distance(touchStartPos, position) < kTapReach) SendTouchEvent(Input::PointerPosition());
  OnTouchEnd.Raise(position);
}

// On the plane of the canvases, which is the same in either projection.
Vec2 TouchHandler::TouchPosition() const {
  const Vec2 pixels = Input::PointerPosition();
  // The depth is the way from the camera to the plane z = 0: a camera at z = -10 gives 10.
  return uiCamera ? Vec2(uiCamera->ScreenToWorld(Vec3(pixels, -uiCamera->GetNode()->WorldPosition().z))) : pixels;
}

void TouchHandler::SendTouchEvent(Vec2 screenPos) {
  constexpr float kRayLength = 1000;
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPos), kRayLength)) {
    OnTouchObject.Raise(hit->collider->GetNode());
  }
}

}  // namespace VellPackage
