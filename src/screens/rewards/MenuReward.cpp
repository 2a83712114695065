/*
 * Opens the daily rewards on the tab kept in the static state, which OnButtonTab updates, so a
 * later opening returns to the tab last tapped.
 */
#include "screens/rewards/MenuReward.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuReward::Describe(TypeBuilder<MenuReward>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuReward::stateTab>();
  type.Methods<&MenuReward::OnButtonTab>();
}

void MenuReward::Opening() {
  MenuImmediatly::Opening();
  stateTab.Select(state);
}

void MenuReward::OnButtonTab(int num) {
  state = num;
  stateTab.Select(state);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
