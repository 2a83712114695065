/*
 * Turns a finger drag into a new position for the selected piece. OnBeginDrag pauses the camera
 * and picks the surfaces the piece may rest on, OnDrag moves the handle and casts a ray for the
 * piece, and EndDrag stores the pose and announces the change. Between drags PlaceMarkers keeps
 * the handle over the piece, so isDrag decides which of the two moves it.
 */
#include "screens/living/UIFurnitureMoveHandle.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/timing/Time.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/canvas/Canvas.h"
#include "screens/living/MenuLivingRoom.h"
#include "town/SharedControl.h"
#include "town/camera/FieldCamControl.h"
#include "town/interior/InteriorItem.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A room has two walls: the back one, and the one at +x.
float YawOnWall(Vec3 normal) {
  // A normal of (0, 0, -1) gives 1, which is above cos 0.5° (about 0.99996), so the yaw is 180;
  // (-1, 0, 0) gives 0 and so -90. A normal more than half a degree off the back wall's counts as
  // the side wall.
  constexpr float kToleranceDegrees = 0.5f, kBackWallYaw = 180, kSideWallYaw = -90;
  return -normal.z > std::cos(glm::radians(kToleranceDegrees)) ? kBackWallYaw : kSideWallYaw;
}

}  // namespace

void UIFurnitureMoveHandle::Describe(TypeBuilder<UIFurnitureMoveHandle>& type) {
  using T = UIFurnitureMoveHandle;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::canvasGroup, &T::Offset, &T::floorMask, &T::wallMask, &T::onTableMask>();
}

void UIFurnitureMoveHandle::DoOnEnable() {
  anchor = GetNode();
  isInit = true;
  isDrag = false;
  CatchTouches(true);
}

// The press that closes the screen has paused the camera, and no further update will free it.
void UIFurnitureMoveHandle::DoOnDisable() {
  isInit = false;
  isDrag = false;
  FieldCamControl::ResumePanning();
}

void UIFurnitureMoveHandle::CatchTouches(bool catches) const {
  canvasGroup->interactable = canvasGroup->blocksRaycasts = catches;
}

void UIFurnitureMoveHandle::OnBeginDrag(const PointerEvent&) {
  isDrag = true;
  FieldCamControl::PausePanning();
  item = MenuLivingRoom::SelectedItem()->Const();
  currentMask = item->type == InteriorItemType::OnWall         ? wallMask
                : item->type == InteriorItemType::OnFloorTable ? onTableMask
                                                               : floorMask;
  lastDragTime = Time::RealNow();
}

void UIFurnitureMoveHandle::OnDrag(const PointerEvent& event) {
  constexpr float kPieceOffsets = 1.5f;
  if (!isDrag) return;
  lastDragTime = Time::RealNow();
  CatchTouches(false);
  // With a reference height of 720, a screen 1440 pixels high doubles Offset: (0, 60) becomes (0,
  // 120), and the ray for the piece goes through a point 180 pixels from the finger.
  const Vec2 offset = Offset * (Screen::Size().y / Canvas::kReferenceSize.y);
  anchor->SetAnchoredPosition(Canvas::ScreenToLocal(*anchor->Parent(), event.position) + offset);
  MovePieceTo(event.position + offset * kPieceOffsets);
}

void UIFurnitureMoveHandle::MovePieceTo(Vec2 screenPoint) const {
  constexpr float kReach = 100;
  const auto hit =
      Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint), kReach, currentMask, Physics::Triggers::Ignore);
  // A miss leaves the piece at the last place that was hit.
  if (!hit) return;
  Node& prop = *MenuLivingRoom::selectedItemTrans;
  prop.SetWorldPosition(hit->point);
  if (item->type != InteriorItemType::OnWall) return;
  const Vec3 angles = prop.LocalEuler();
  prop.SetLocalEuler({angles.x, YawOnWall(hit->normal), angles.z});
}

void UIFurnitureMoveHandle::EndDrag() {
  // Both OnEndDrag and PlaceMarkers can end a drag. Whichever comes second finds isDrag already
  // false and stops here, so the change is announced once.
  if (!std::exchange(isDrag, false)) return;
  // Stored before the change is raised, because UILivingRoomFollow reads the positions back from
  // the room when it hears of it.
  MenuLivingRoom::StoreSelectedPose();
  FieldCamControl::ResumePanning();
  CatchTouches(true);
  SharedControl::Instance->SetDataModifiedFlag(true);
  MenuLivingRoom::OnInteriorItemChange.Raise();
  AdvanceTutorial();
}

void UIFurnitureMoveHandle::AdvanceTutorial() const {
  constexpr float kNearEnough = 1;
  constexpr struct {
    const char *state, *piece;
    Vec3 target;
  } kLessons[] = {{"tutoLivingRoom.livingMove", "chair1", {0, 0, 105}},
                  {"tutoLivingRoom.livingSelectTable", "table5", {0, 0, 100}}};
  TutorialManager& tutorial = *TutorialManager::Instance();
  const Vec3 place = MenuLivingRoom::selectedItemTrans->WorldPosition();
  for (const auto& [state, piece, target] : kLessons) {
    // The distance must be below 1: chair1 at (0, 0, 104.5) is 0.5 away and moves the tutorial on,
    // while (0, 0, 106) is exactly 1 away and does not.
    if (item->id == piece && tutorial.IsInTutorialState(state) && glm::distance(place, target) < kNearEnough)
      return tutorial.NextTutorial();
  }
}

void UIFurnitureMoveHandle::OnUpdate(float, float, float, float) {
  // A press over the UI pauses the camera, and it is freed only once the pointer is up and no drag
  // is running.
  if (Input::PointerHeld()) {
    if (PointerRouter::IsPointerOverUI()) FieldCamControl::PausePanning();
  } else if (!isDrag) {
    FieldCamControl::ResumePanning();
  }
}

void UIFurnitureMoveHandle::PlaceMarkers() {
  constexpr float kLostDragSeconds = 0.5f;
  // Catches a drag whose end event never came: with the last drag at 10.0 s and the pointer up, it
  // ends once the clock passes 10.5 s. Done before the line below, so the handle returns to the
  // piece in the same pass.
  if (isDrag && !Input::PointerHeld() && Time::RealNow() - lastDragTime > kLostDragSeconds) EndDrag();
  if (const Handle<Node> prop = MenuLivingRoom::selectedItemTrans; isInit && prop && !isDrag)
    anchor->SetAnchoredPosition(ToCanvas(*mainCam, prop->WorldPosition()));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
