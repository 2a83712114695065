/*
 * Turns one touch into one swing. The touch's start records where the finger and the marker are,
 * sends NEXT and readies the batter; updates move the marker, and letting go passes its last
 * position to the batter. The zone's corners and centre come from PlayState, where
 * UIStrikeZoneHandle writes them.
 */
#include "match/controls/BattingControl.h"

#include "club/match/PlayState.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void BattingControl::Describe(TypeBuilder<BattingControl>& type) {
  using T = BattingControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::batObj, &T::tipObj, &T::moveSpeed>();
  type.OptionalFields<&T::topOjb>();
}

void BattingControl::DoOnEnable() {
  TouchControl::DoOnEnable();
  isDrag = false;
  screenArea = MenuManager::Instance->mainMenuPanel->CanvasSize();
  tipObj->SetActive(true);
  batObj->SetAnchoredPosition(PlayState::Instance->szCenter);
}

void BattingControl::OnTouchBegin(Vec2 position) {
  isDrag = true;
  startPos = dragPos = position;
  batStartPos = batObj->AnchoredPosition();
  FsmEntity::SendEvent("NEXT");
  PlayballPlayerControl::Instance->BatterReady();
  tipObj->SetActive(false);
  AdvanceTutorial("tutoMatchAtk.mAtkDrag");
}

void BattingControl::OnUpdate(float, float, float, float) {
  if (!isDrag) return;
  const PlayState& play = *PlayState::Instance;
  dragRange = dragPos - startPos;
  const Vec2 wanted = batStartPos + dragRange;
  // Canvas y grows upwards, so the bottom right corner gives the least y and the top left one the
  // greatest.
  batObj->SetAnchoredPosition({Clamp(wanted.x, play.szLT.x, play.szRB.x), Clamp(wanted.y, play.szRB.y, play.szLT.y)});
}

void BattingControl::OnTouchEnd() {
  // An end without a drag, such as that of a touch begun before this was enabled, must not swing.
  if (!std::exchange(isDrag, false)) return;
  const Vec2 marker = batObj->AnchoredPosition();
  PlayballPlayerControl::Instance->BatterSwing(marker.x, marker.y);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
