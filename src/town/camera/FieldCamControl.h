#pragma once

#include "town/camera/CamPinchZoom.h"

namespace VellPackage::Tycoon {

// The rig through which the town and its rooms are seen. It pans with inertia, within the areas of MarkerFieldInfo.
class FieldCamControl : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<FieldCamControl>& type);

  static inline Handle<FieldCamControl> Instance;
  // Whether the player may pan.
  static inline bool isEnable = false;
  // Over x and z: of the world, and of the master anchor.
  static inline Rect fieldAlignedAreaRect, camAlignedAreaRect;

  // Takes its angle, distance and starting place from the loaded scene's marker.
  static void InitCamera();
  static void UpdateCamArea();
  static Rect GetFieldAlignedAreaRect() { return fieldAlignedAreaRect; }
  static Rect GetCamAlignedAreaRect() { return camAlignedAreaRect; }
  static void PausePanning() { isEnable = false; }
  static void ResumePanning() { isEnable = true; }
  // Saves drawing the world while something hides all of it.
  static void UpdateCoverBG(bool isCover);
  static void EnableBlur() { ShowBlur(true); }
  static void DisableBlur() { ShowBlur(false); }

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  void OnTouchBegin(Vec2 pos);
  void OnTouchMove(Vec2 pos);
  void OnTouchEnd(Vec2 pos);
  void CamMoveClamp();
  void CamMoveToFieldCenter();
  // Glides to a point of the world, also outside the areas.
  void ForcedTargetMove(Vec3 pos);
  // Moves at once, within the areas, so that the point of the world is seen at that point of the viewport.
  void ShowAt(Vec3 worldPoint, Vec2 viewportPoint);
  // Starts zooming to `fov` after `time` seconds.
  void CamFovInterval(float fov, float time);
  void SetFov();

  // Each is the child of the one before: turned to the angle, panned, and pulled back.
  Handle<Node> camMasterAnchor, camMoveAnchor, camDistAnchor;
  Handle<Node> blueEffecObj;
  Handle<CamPinchZoom> pinchZoom;
  Handle<Camera> cam;
  float panSpeed = 0;  // World units for a unit of touch.
  float deaccelSpeed = 0;

 protected:
  void OnCreated() override { Instance = this; }
  void DoOnEnable() override;
  void DoOnDisable() override;

 private:
  static bool CanPan();
  static void ShowBlur(bool show);

  void MoveOver(Vec3 worldPoint, float height);
  void PanFrom(Vec3 localPosition, Vec2 touchDistance);
  void Glide(float seconds);

  Vec3 camStartPos{0};
  Vec2 startPos{0}, recentPos{0};
  // The smoothed movement of the finger in a frame, which goes on after it is lifted.
  Vec2 lerpDeltaSpeed{0};
  bool isPanControlled = false;
  Vec3 forcedTargetPos{0};
  bool isForcesTargetMode = false;
  float _fovPreset = 0;
};

// Blocks panning while its node is active. These do not nest: the one that blocked it frees it.
class CamPanningPause : public Component {
 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool isPause = false;
};

}  // namespace VellPackage::Tycoon
