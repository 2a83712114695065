/*
 * Moves the town's camera rig by touch, inertia, glides and direct jumps. InitCamera sets the rig
 * up from the scene's marker, and the touch handlers then drag camMoveAnchor while OnUpdate
 * carries on the movement after release. Panning passes through PanFrom and CamMoveClamp, which
 * keep the anchor inside two areas; a glide bypasses them. The areas and isEnable are static, so
 * they are shared with CamPanningPause and other callers.
 */
#include "town/camera/FieldCamControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/timing/Time.h"
#include "town/camera/MarkerFieldInfo.h"
#include "town/view/FieldManager.h"
#include "ui/touch/TouchHandler.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon {
namespace {

// The rectangle's y holds the z of space. A center of (10, 0, 20) with a size of (4, 0, 6) spans x
// 8 to 12 and z 17 to 23.
Rect GroundRect(Vec3 center, Vec3 size) {
  const Vec2 middle(center.x, center.z), half(size.x / 2, size.z / 2);
  return {middle - half, middle + half};
}

Vec3 ClampOver(const Rect& ground, Vec3 point) {
  return {Clamp(point.x, ground.min.x, ground.max.x), point.y, Clamp(point.z, ground.min.y, ground.max.y)};
}

}  // namespace

void FieldCamControl::Describe(TypeBuilder<FieldCamControl>& type) {
  using T = FieldCamControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::camMasterAnchor, &T::camMoveAnchor, &T::camDistAnchor, &T::pinchZoom, &T::cam>();
  type.OptionalFields<&T::blueEffecObj>();
  type.Methods<&T::PausePanning, &T::ResumePanning, &T::UpdateCoverBG, &T::EnableBlur, &T::DisableBlur>();
}

void FieldCamControl::InitCamera() {
  constexpr float kDistancePerPanSpeed = 20, kDecayPerPanSpeed = 3;
  if (!Instance || !MarkerFieldInfo::Instance) return;
  FieldCamControl& rig = *Instance;
  const MarkerFieldInfo& marker = *MarkerFieldInfo::Instance;
  isEnable = true;
  rig.camMasterAnchor->SetWorldEuler(marker.GetCameraAngle());
  rig.camDistAnchor->SetLocalPosition({0, 0, -marker._camDist});
  // A camera farther away pans faster: a distance of 40 gives a panSpeed of 2 and a deaccelSpeed
  // of 6.
  rig.panSpeed = marker._camDist / kDistancePerPanSpeed;
  rig.deaccelSpeed = rig.panSpeed * kDecayPerPanSpeed;
  // Must follow the turning of the master anchor, because one area is measured in that anchor's
  // space.
  UpdateCamArea();
  if (!marker.camInitPoint) return rig.CamMoveToFieldCenter();
  rig.MoveOver(marker.camInitPoint->WorldPosition(), rig.camMoveAnchor->LocalPosition().y);
}

void FieldCamControl::UpdateCamArea() {
  if (!Instance || !MarkerFieldInfo::Instance) return;
  const MarkerFieldInfo& marker = *MarkerFieldInfo::Instance;
  fieldAlignedAreaRect = GroundRect(marker.CenterPosOfFieldAligned(), marker.SizeOfFieldAligned());
  camAlignedAreaRect =
      GroundRect(Instance->camMasterAnchor->WorldToLocal(marker.CenterPosOfCamAligned()), marker.SizeOfCamAligned());
}

void FieldCamControl::UpdateCoverBG(bool isCover) {
  if (Instance && Instance->cam) Instance->cam->SetEnabled(!isCover);
}

void FieldCamControl::ShowBlur(bool show) {
  if (Instance && Instance->blueEffecObj) Instance->blueEffecObj->SetActive(show);
}

void FieldCamControl::DoOnEnable() {
  TouchHandler::OnTouchBegin.AddListener(this, &FieldCamControl::OnTouchBegin);
  TouchHandler::OnTouchMove.AddListener(this, &FieldCamControl::OnTouchMove);
  TouchHandler::OnTouchEnd.AddListener(this, &FieldCamControl::OnTouchEnd);
  FieldManager::OnFieldAreaChange.AddListener(this, [] { UpdateCamArea(); });
  DisableBlur();
  isForcesTargetMode = false;
}

void FieldCamControl::DoOnDisable() {
  TouchHandler::OnTouchBegin.RemoveListenersOf(this);
  TouchHandler::OnTouchMove.RemoveListenersOf(this);
  TouchHandler::OnTouchEnd.RemoveListenersOf(this);
  FieldManager::OnFieldAreaChange.RemoveListenersOf(this);
  // Panning stays off until InitCamera or ResumePanning turns it on again.
  isEnable = false;
}

void FieldCamControl::OnUpdate(float deltaTime, float smoothDeltaTime, float, float) {
  // A glide owns the anchor until it arrives, so inertia must not move it in the same frame.
  if (isForcesTargetMode) return Glide(smoothDeltaTime);
  if (isPanControlled || !isEnable) return;
  // The leftover speed fades by a share per frame: with a deaccelSpeed of 6 and a frame of 1/60
  // second, a tenth is lost each time.
  lerpDeltaSpeed = Lerp(lerpDeltaSpeed, Vec2(0), deaccelSpeed * deltaTime);
  PanFrom(camMoveAnchor->LocalPosition(), lerpDeltaSpeed);
}

// The flag is compared as a number: any value above zero blocks panning.
bool FieldCamControl::CanPan() { return isEnable && TutorialManager::Instance()->GetFlag("disablePan") <= 0; }

void FieldCamControl::OnTouchBegin(Vec2 pos) {
  if (!CanPan()) return;
  startPos = recentPos = pos;
  isPanControlled = true;
  lerpDeltaSpeed = Vec2(0);
  camStartPos = camMoveAnchor->LocalPosition();
}

void FieldCamControl::OnTouchMove(Vec2 pos) {
  constexpr float kSmoothingRate = 10;
  if (!isPanControlled || !CanPan()) return;
  // This only prepares the inertia for release. A frame of 0.02 seconds blends in a fifth of the
  // newest movement, which evens out jerks of the finger.
  lerpDeltaSpeed = Lerp(lerpDeltaSpeed, pos - recentPos, Time::Delta() * kSmoothingRate);
  // Measured from where the touch began, not added up frame by frame, so clamping at an edge
  // causes no drift between finger and ground.
  PanFrom(camStartPos, pos - startPos);
  recentPos = pos;
}

void FieldCamControl::OnTouchEnd(Vec2) {
  if (CanPan()) isPanControlled = false;
}

void FieldCamControl::PanFrom(Vec3 localPosition, Vec2 touchDistance) {
  // The anchor moves against the finger, so that the ground seems to follow it.
  camMoveAnchor->SetLocalPosition(localPosition - Vec3(touchDistance.x, 0, touchDistance.y) * panSpeed);
  CamMoveClamp();
}

// Applies the area in the master anchor's space first and the world area second, so the world area
// has the last word where the two disagree. Height is left alone in both steps.
void FieldCamControl::CamMoveClamp() {
  const Vec3 local = camMoveAnchor->LocalPosition();
  if (const Vec3 inside = ClampOver(camAlignedAreaRect, local); inside != local)
    camMoveAnchor->SetLocalPosition(inside);
  const Vec3 world = camMoveAnchor->WorldPosition();
  if (const Vec3 inside = ClampOver(fieldAlignedAreaRect, world); inside != world)
    camMoveAnchor->SetWorldPosition(inside);
}

void FieldCamControl::CamMoveToFieldCenter() {
  MoveOver(MarkerFieldInfo::Instance->CenterPosOfCamAligned(), camMoveAnchor->WorldPosition().y);
}

void FieldCamControl::MoveOver(Vec3 worldPoint, float height) {
  // The move anchor is a child of the master anchor, so the point has to be brought into that
  // space before it can be a local position.
  const Vec3 local = camMasterAnchor->WorldToLocal(worldPoint);
  camMoveAnchor->SetLocalPosition({local.x, height, local.z});
}

void FieldCamControl::ForcedTargetMove(Vec3 pos) {
  forcedTargetPos = pos;
  isForcesTargetMode = true;
}

// Finds which point at worldPoint's height is now seen at the viewport point, then shifts the rig
// by the difference. A ray from height 30 with a direction y of -0.6 meets height 0 at distance
// 50. The clamp at the end can leave the point short of the wanted place.
void FieldCamControl::ShowAt(Vec3 worldPoint, Vec2 viewportPoint) {
  constexpr float kLevel = 1e-4f;
  if (!cam) return;
  const Ray ray = cam->ScreenPointToRay(viewportPoint * Screen::Size());
  // A nearly level ray would divide by almost zero; a distance of zero or less means that the
  // plane is not ahead of the camera. Either way the rig stays put.
  if (std::abs(ray.direction.y) < kLevel) return;
  const float distance = (worldPoint.y - ray.origin.y) / ray.direction.y;
  if (distance <= 0) return;
  const Vec3 seen = ray.At(distance);
  // Ends any glide, drag or inertia, which would otherwise carry the rig away from the new place.
  isForcesTargetMode = isPanControlled = false;
  lerpDeltaSpeed = Vec2(0);
  camMoveAnchor->SetWorldPosition(camMoveAnchor->WorldPosition() + worldPoint - seen);
  CamMoveClamp();
}

void FieldCamControl::Glide(float seconds) {
  constexpr float kArrived = 0.1f;
  // The frame's time serves as the share of the way: 0.02 seconds covers 2 percent of what
  // remains. Within 0.1 units the anchor is set exactly on the target and the glide ends.
  const Vec3 position = Lerp(camMoveAnchor->WorldPosition(), forcedTargetPos, seconds);
  isForcesTargetMode = glm::distance(position, forcedTargetPos) >= kArrived;
  camMoveAnchor->SetWorldPosition(isForcesTargetMode ? position : forcedTargetPos);
}

void FieldCamControl::CamFovInterval(float fov, float time) {
  _fovPreset = fov;
  // The zoom is read from _fovPreset when the delay is over, so a value set in the meantime is the
  // one used.
  CallAfter(time, [this] { SetFov(); });
}

void FieldCamControl::SetFov() { pinchZoom->SetFOV(_fovPreset, true); }

void CamPanningPause::OnEnabled() {
  // Remembers whether panning was on. If it was already off, OnDisabled leaves it off.
  isPause = FieldCamControl::isEnable;
  FieldCamControl::PausePanning();
}

void CamPanningPause::OnDisabled() {
  if (std::exchange(isPause, false)) FieldCamControl::ResumePanning();
}

}  // namespace VellPackage::Tycoon
