/*
 * Lays canvas widgets over things in the stadium by projecting their world positions through the
 * main camera. UIStrikeZoneHandle measures the zone once per enabling and shares it through
 * PlayState, while the two ball markers follow in the late update.
 */
#include "match/controls/ZoneMarkers.h"

#include "club/match/PlayState.h"
#include "engine/render/Camera.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

Vec2 CanvasSize() { return MenuManager::Instance->mainMenuPanel->CanvasSize(); }

Vec2 Project(const Camera& camera, const Node& node, Vec2 canvasSize) {
  // The viewport runs from 0 to 1, so taking off a half moves the origin to the centre: (0.75,
  // 0.5) on a canvas of 1000 by 600 becomes (250, 0).
  return (Vec2(camera.WorldToViewport(node.WorldPosition())) - 0.5f) * canvasSize;
}

}  // namespace

Vec2 ZoneMarker::CanvasPosition(Handle<Node> node) { return Project(*Camera::Main(), *node, CanvasSize()); }

void ZoneMarker::DoOnEnable() {
  anchor = GetNode();
  mainCam = Camera::Main();
  // Camera and canvas size are kept until the next enabling; a change in between goes unnoticed by
  // PositionOver, while CanvasPosition looks both up each time.
  screenArea = CanvasSize();
  isInit = true;
}

Vec2 ZoneMarker::PositionOver(Handle<Node> node) const { return Project(*mainCam, *node, screenArea); }

void UIStrikeZoneHandle::DoOnEnable() {
  // Has to run first, as PositionOver uses the camera and canvas size that it stores.
  ZoneMarker::DoOnEnable();
  PlayState& play = *PlayState::Instance;
  play.szLT = PositionOver(PlayballPlayerControl::Instance->szLT);
  play.szRB = PositionOver(PlayballPlayerControl::Instance->szRB);
  play.szCenter = (play.szLT + play.szRB) / 2.f;
  strikeWidth = std::abs(play.szLT.x - play.szRB.x);
  strikeHeight = std::abs(play.szLT.y - play.szRB.y);
  anchor->SetAnchoredPosition(play.szCenter);
  anchor->SetSizeDelta({strikeWidth, strikeHeight});
}

void UIBallFollowHandle::OnLateUpdate(float, float, float, float) {
  const Handle<PlayballPlayerControl> field = PlayballPlayerControl::Instance;
  if (!field || !field->ballEnd) return;
  field->ballanchoredPosition = PositionOver(field->ballEnd);
  anchor->SetAnchoredPosition(field->ballanchoredPosition);
}

void UIBallOjbFollowHandle::DoOnEnable() {
  ZoneMarker::DoOnEnable();
  BallController::OnBallHitArea.AddListener(this, &UIBallOjbFollowHandle::OnHitArea);
}

void UIBallOjbFollowHandle::DoOnDisable() { BallController::OnBallHitArea.RemoveListenersOf(this); }

void UIBallOjbFollowHandle::SetPointVisible(bool visible) {
  // Fetches the current ball before the ring shows, so it does not follow an earlier one.
  if (visible) bc = PlayballPlayerControl::Instance->Ball();
  SetActive(visible);
}

void UIBallOjbFollowHandle::OnLateUpdate(float, float, float, float) {
  constexpr float kUnitsPerSize = 3, kMostExtraSizes = 4;
  if (!bc) return;
  anchor->SetAnchoredPosition(PositionOver(bc->GetNode()));
  // The scale goes from 5 at 12 units or more down to 1 at the end point: 6 units away gives 3.
  // Negative distances, just behind the end point, stay at 1.
  anchor->SetLocalScale(Vec3(1 + Clamp(bc->GetBallDistance() / kUnitsPerSize, 0.f, kMostExtraSizes)));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
