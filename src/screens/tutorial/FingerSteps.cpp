/*
 * Moves a tutorial finger over houses, sub-menu buttons and other world positions. A step's Next
 * shows or hides the finger and reports its end at once, while LateUpdate keeps the finger on its
 * target for as long as the component lives on. FingerStep supplies the cameras and the conversion
 * from world to canvas, and HouseFingerStep adds the choice of target and the framing of a house
 * by the town camera. FingerTurn works apart from the steps and reads only its own node's
 * position.
 */
#include "screens/tutorial/FingerSteps.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Layout.h"
#include "screens/building/BuildingMenus.h"
#include "screens/hud/MenuBottom.h"
#include "town/camera/FieldCamControl.h"
#include "town/view/FieldManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"
#include "ui/transition/Markers.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

Handle<Node> SubMenuButton(int targetIndex) {
  const Handle<MenuBuildingSub> menu = MenuManager::Instance->FindMenuFromPool<MenuBuildingSub>();
  if (!menu) return nullptr;
  const Handle<Button> buttons[] = {menu->removeBtn, menu->upgradeBtn, menu->detailBtn, menu->moveBtn};
  // The array follows the order of the Target values from kRemove on: kDetail is 3 and kRemove is
  // 1, so index 2 gives detailBtn. The caller must pass a value from kRemove to kMove.
  const Handle<Button> button = buttons[targetIndex - HouseFingerStep::kRemove];
  return button ? button->GetNode() : nullptr;
}

}  // namespace

void FingerStep::Describe(TypeBuilder<FingerStep>& type) {
  type.Base<TutorialAction>();
  type.Fields<&FingerStep::fingerRect, &FingerStep::offset>();
}

void FingerStep::OnEnabled() {
  mainCam = Camera::Main();
  uiCam = MarkerUICamera::cam;
  screenArea = MenuManager::Instance->mainMenuPanel->CanvasSize();
}

void FingerStep::PointAt(const Camera& camera, Vec3 worldPosition) {
  const Vec2 viewport(camera.WorldToViewport(worldPosition));
  // The viewport runs from 0 to 1, while the finger's anchor is the centre, hence the half. On a
  // canvas of 1280 by 720, viewport (0.75, 0.25) becomes (320, -180).
  fingerRect->SetAnchoredPosition((viewport - 0.5f) * screenArea);
}

void HouseFingerStep::Describe(TypeBuilder<HouseFingerStep>& type) {
  type.Base<FingerStep>();
  type.Field<&HouseFingerStep::targetIndex>();
}

void HouseFingerStep::Next(EndCallback endCallback) {
  switch (targetIndex) {
    case kHouse: {
      fingerRect->SetActive(true);
      const Field::Houses& houses = Field::Instance->GetHouseGroupList(Group());
      if (!houses.empty() && FieldManager::Instance) {
        housePos = FieldManager::Instance->GetHousePosition(houses.front()->uid);
      }
      // The finger stands at the house from the first frame on, also when the runner has come first.
      if (!mainCam) FingerStep::OnEnabled();
      // Framing comes before PointAt, which has to look through the camera after the request to
      // move it. If the words have no layout yet, LateUpdate tries again.
      isFramePending = !FrameHouse();
      if (mainCam) PointAt(*mainCam, housePos + offset);
      break;
    }
    case kRemove:
    case kUpgrade:
    case kDetail:
    case kMove:
      fingerRect->SetActive(true);
      target = SubMenuButton(targetIndex);
      break;
    case kHide: fingerRect->SetActive(false); break;
    default: break;
  }
  if (endCallback) endCallback(true);
}

Handle<Node> HouseFingerStep::PointedHouse() const {
  if (targetIndex != kHouse || !fingerRect || !fingerRect->IsActiveSelf() || !FieldManager::Instance) return nullptr;
  const Field::Houses& houses = Field::Instance->GetHouseGroupList(Group());
  return houses.empty() ? nullptr : FieldManager::Instance->FindModel(*houses.front());
}

bool HouseFingerStep::FrameHouse() {
  // The town's bars, in units of the canvas, and the reach of the finger's hand below its tip.
  constexpr float kTopBar = 88, kBottomBar = 120, kHandReach = 110;
  const Handle<Node> house = PointedHouse();
  const Handle<FieldCamControl> rig = FieldCamControl::Instance;
  // True means that no further try is needed, not that the camera moved: without a house, rig or
  // camera the framing is dropped.
  if (!house || !rig || !mainCam) return true;
  // Brings pending layout up to date before the words are measured.
  Layout::Flush();
  const Handle<Node> speech = GetNode()->Find("speech");
  const Rect words = speech ? Canvas::ScreenRect(*speech) : Rect{};
  // A speech node with an empty rectangle has not been laid out, so its height cannot be trusted
  // yet.
  if (speech && words.IsEmpty()) return false;
  const float height = Screen::Size().y, unit = Canvas::PixelsPerUnit();
  float top = height - kTopBar * unit, bottom = kBottomBar * unit;
  // The words narrow the free band from the half of the screen in which their centre lies, and
  // never widen it beyond the bars.
  if (speech && words.Center().y > height / 2) top = std::min(top, words.min.y);
  if (speech && words.Center().y <= height / 2) bottom = std::max(bottom, words.max.y);
  // Starts as a point at the house's position, so a house without renderers still has a centre to
  // show.
  Bounds box{house->WorldPosition(), house->WorldPosition()};
  for (const Handle<Renderer> renderer : house->GetComponentsInChildren<Renderer>())
    box = Union(box, renderer->WorldBounds());
  // The hand hangs below the fingertip, which lies on the house's front.
  const float middle = (top + bottom + kHandReach * unit) / 2;
  rig->ShowAt(box.Center(), Vec2(0.5f, middle / height));
  return true;
}

void HouseFingerStep::LateUpdate() {
  if (isFramePending) isFramePending = !FrameHouse();
  // The house's position was taken once in Next, but it is projected anew each frame, so the
  // finger stays on it while the camera moves.
  if (targetIndex == kHouse && mainCam) return PointAt(*mainCam, housePos + offset);
  if (targetIndex < kRemove || targetIndex > kMove) return;
  // The sub-menu may be made after the step has started.
  if (!target) target = SubMenuButton(targetIndex);
  // Buttons are seen through the UI camera, and offset is not applied to them.
  if (target && uiCam) PointAt(*uiCam, target->WorldPosition());
}

void SBTuaFingerToHouse::Describe(TypeBuilder<SBTuaFingerToHouse>& type) {
  type.Base<HouseFingerStep>();
  type.Field<&SBTuaFingerToHouse::houseName>();
}

void SBTuaFingerToTraining::Describe(TypeBuilder<SBTuaFingerToTraining>& type) { type.Base<HouseFingerStep>(); }

void FingerTurn::Describe(TypeBuilder<FingerTurn>& type) {
  type.Base<Component>();
  type.Field<&FingerTurn::reach>();
}

void FingerTurn::LateUpdate() {
  // Pixels from the bottom of the screen, turned into canvas units: a tip at 165 pixels with 2
  // pixels per unit stands at 82.5, below the default reach of 110, so the hand turns.
  const float aboveBottom = Canvas::WorldToScreen(GetNode()->WorldPosition()).y / Canvas::PixelsPerUnit();
  const bool turn = aboveBottom < reach;
  // The rotation is written only when the answer changes. Turning the node about itself does not
  // move it, so it cannot flip the answer back.
  if (turn == turned_) return;
  turned_ = turn;
  GetNode()->SetLocalEuler(Vec3(0, 0, turn ? 180 : 0));
}

void SBTuaBuildModeToggle::Describe(TypeBuilder<SBTuaBuildModeToggle>& type) { type.Base<InstantTutorialAction>(); }

void SBTuaBuildModeToggle::Act() {
  if (const Handle<MenuBottom> bar = MenuManager::Instance->FindMenuFromPool<MenuBottom>()) bar->OnButtonBuildMode();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
