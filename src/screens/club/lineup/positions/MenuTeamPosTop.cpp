/*
 * Shows and changes the chosen line-up tab, which lives in the static MenuTeamInfo::positionState
 * and so outlasts this menu. A press stores the number before it sends "SELECT_MODE", so the new
 * choice is in place when the event is handled.
 */
#include "screens/club/lineup/positions/MenuTeamPosTop.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/club/MenuTeamInfo.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuTeamPosTop::Describe(TypeBuilder<MenuTeamPosTop>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuTeamPosTop::stateTab>();
  type.Methods<&MenuTeamPosTop::OnButtonTab>();
}

void MenuTeamPosTop::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuTeamPosTop::UpdateUI() { stateTab.Select(MenuTeamInfo::positionState); }

void MenuTeamPosTop::OnButtonTab(int num) {
  MenuTeamInfo::positionState = num;
  UpdateUI();
  FsmEntity::SendEvent("SELECT_MODE");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
