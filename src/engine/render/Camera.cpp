/*
 * Picks the cameras to draw, converts points between world, viewport and screen, and builds the
 * View that the drawing code works from. Cameras are in the roster from creation to destruction,
 * enabled or not, so Main and OnScreen filter it themselves. The conversions all rest on
 * VisibleSize, which takes its shape from Screen, while MakeView takes the shape of the picture
 * being drawn.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

// Not owned; the material has to outlive its use here.
const Material* sceneSky = nullptr;

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  using T = Camera;
  type.Base<Component>();
  type.Fields<&T::main, &T::offscreen, &T::depth, &T::cullingMask, &T::orthographic, &T::fieldOfView,
              &T::orthographicSize, &T::nearClip, &T::farClip, &T::background>();
  type.OptionalFields<&T::sky, &T::daylight>();
}

Handle<Camera> Camera::Main() {
  Camera* found = nullptr;
  for (Camera* camera : Roster<Camera>::Members()) {
    if (!camera->main || !camera->GetNode()->IsActive()) continue;
    // A later camera wins unless it is disabled and the one found is enabled: enabled A then
    // disabled B gives A, two disabled ones give B.
    if (!found || camera->IsEnabled() || !found->IsEnabled()) found = camera;
  }
  return found;
}

std::vector<Camera*> Camera::OnScreen() {
  std::vector<Camera*> cameras = Roster<Camera>::Members();
  std::erase_if(cameras, [](const Camera* camera) { return camera->offscreen || !camera->IsActiveAndEnabled(); });
  // Stable, so cameras of equal depth keep their roster order.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

void Camera::SetSceneSky(const Material* sky) { sceneSky = sky; }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Inverse(GetNode()->WorldRotation()) * (point - GetNode()->WorldPosition());
  const Vec2 visible = VisibleSize(local.z);
  // In perspective nothing is visible at distance 0, and the division below would fail.
  if (visible.y == 0) return {0, 0, local.z};
  // With an orthographicSize of 5 the visible height is 10, so a point 2.5 above the axis gets y =
  // 2.5 / 10 + 0.5 = 0.75.
  return {Vec2(local) / visible + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local((Vec2(point) - 0.5f) * VisibleSize(point.z), point.z);
  return GetNode()->WorldPosition() + GetNode()->WorldRotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::Size(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 start = ScreenToWorld({point, nearClip});
  // The same pixel on the far plane gives the direction, so farClip has to exceed nearClip.
  return {start, Normalized(ScreenToWorld({point, farClip}) - start)};
}

Vec2 Camera::VisibleSize(float distance) const { return Screen::Size() / Screen::Size().y * VisibleHeight(distance); }

Bitmap Camera::Render(int width, int height) const {
  const PictureTimer timer;
  const RenderTarget target(std::max(1, width), std::max(1, height));
  DrawCamera(*this, target);
  return target.Read();
}

View Camera::MakeView(int width, int height) const {
  View view{.camera = this, .width = width, .height = height, .orthographic = orthographic};
  view.position = GetNode()->WorldPosition();
  view.rotation = GetNode()->WorldRotation();
  view.SetProjection(Projection(static_cast<float>(width) / height));
  if (daylight) view.tint = daylight->color;
  return view;
}

// A camera that is not main gets only its own sky, which may be null.
const Material* Camera::Sky() const { return sky || !main ? sky : sceneSky; }

void Camera::OnCreated() { Roster<Camera>::Join(this); }

void Camera::OnDestroyed() { Roster<Camera>::Leave(this); }

float Camera::VisibleHeight(float distance) const {
  // At 60 degrees and distance 10 this is 2 * 10 * tan(30°), about 11.5.
  return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegreesToRadians));
}

Mat4 Camera::Projection(float aspect) const {
  if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, aspect, nearClip, farClip);
  const float halfWidth = orthographicSize * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

}  // namespace engine
