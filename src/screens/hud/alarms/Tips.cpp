/*
 * Opens tips, guards the back key while one shows, and picks the page of the alarm tips. A tip
 * opens either through the game flow, which gets its name by way of shared state, or directly from
 * the menu manager.
 */
#include "screens/hud/alarms/Tips.h"

#include "club/SharedControlSB.h"
#include "club/career/calendar/Alarms.h"
#include "core/flags/Flag.h"
#include "core/fsm/FsmEntity.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RequestTip(const std::string& name) {
  // The event carries no name, so the name must be in place before it is sent.
  SharedControlSB::tipName = name;
  FsmEntity::SendEvent("TIP");
}

void OnButtonOpenTip::Describe(TypeBuilder<OnButtonOpenTip>& type) {
  type.Base<OnButtonAction>();
  type.Field<&OnButtonOpenTip::tipName>().Shorthand();
  type.Field<&OnButtonOpenTip::withFsmEvent>();
}

void OnButtonOpenTip::ButtonAct() {
  if (withFsmEvent) return RequestTip(tipName);
  MenuManager::Instance->OpenObject(tipName);
}

void UITipMsg::Describe(TypeBuilder<UITipMsg>& type) {
  type.Base<Component>();
  type.Field<&UITipMsg::tipCode>().Shorthand();
  type.Field<&UITipMsg::tempMenuManagerBlock>();
}

void UITipMsg::OnEnabled() {
  TutorialMenuManager::isTipPhase = true;
  // The old value is kept because something else may have blocked the back key already; closing
  // must not unblock it then.
  tempMenuManagerBlock = std::exchange(MenuManager::blockBackEvent, true);
}

void UITipMsg::OnDisabled() {
  TutorialMenuManager::isTipPhase = false;
  MenuManager::blockBackEvent = tempMenuManagerBlock;
  if (Flag::Instance) Flag::Instance->SetFlag(tipCode, 1);
}

void AlarmTip::Describe(TypeBuilder<AlarmTip>& type) {
  type.Base<Component>();
  type.Field<&AlarmTip::stateTab>();
}

int TipAlarmCoin::PickPage() const {
  // The gift shop comes first: the sponsor page is considered once the shop stands. With both in
  // place, a random draw picks the page.
  if (LacksGiftShop()) return 0;
  return LacksSponsor() ? 1 : Random::Range(0, 2);
}

int TipAlarmHouse::PickPage() const {
  // The page is the index of the first effect that has no house. If the third is the first to lack
  // one, the page is 2; if none does, the search ends one past the last effect, which is the page
  // for nothing missing.
  return static_cast<int>(std::ranges::find_if(kExperienceEffects, LacksHouseOf) - kExperienceEffects.begin());
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
