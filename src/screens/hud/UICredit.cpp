/*
 * Ties the two balance counters to the career: enabling shows the balances at once and then
 * subscribes, so that later changes count up or down from there. Disabling unsubscribes.
 */
#include "screens/hud/UICredit.h"

#include "club/career/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UICredit::Describe(TypeBuilder<UICredit>& type) {
  type.Base<Component>();
  type.Fields<&UICredit::gemText, &UICredit::coinText>();
}

// A first scene is enabled before there is a career.
void UICredit::OnEnabled() {
  if (!UserData::Instance) return;
  InitCredit();
  UserData::Instance->gem.AddListener(this, &UICredit::UpdateGem);
  UserData::Instance->coin.AddListener(this, &UICredit::UpdateCoin);
}

void UICredit::OnDisabled() {
  // Without a career there are no balances left to unsubscribe from.
  if (!UserData::Instance) return;
  UserData::Instance->gem.RemoveListener(this, &UICredit::UpdateGem);
  UserData::Instance->coin.RemoveListener(this, &UICredit::UpdateCoin);
}

void UICredit::InitCredit() {
  // Either label may be left unset, and its counter is then skipped.
  if (gemText.text) gemText.SetNumber(UserData::Instance->gem.Value());
  if (coinText.text) coinText.SetNumber(UserData::Instance->coin.Value());
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
