/*
 * Opens the credit shop on a chosen tab and decides how a purchase is kept. The tab number is
 * static, so it can be set before the menu opens and is read when it does. Store purchases are
 * saved at once, with a flag telling a match from the town, while a coin purchase marks the data
 * as modified.
 */
#include "screens/shop/MenuCreditShop.h"

#include "club/career/Purchases.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuCreditShop::Describe(TypeBuilder<MenuCreditShop>& type) {
  type.Base<MenuWithTween>();
  type.Field<&MenuCreditShop::stateTab>();
  type.Methods<&MenuCreditShop::OpenOnTab, &MenuCreditShop::OnButtonTab>();
}

void MenuCreditShop::OpenOnTab(int num) {
  stateNum = num;
  // A shop that is already open just changes its tab, without another event to the game flow.
  if (Instance && Instance->IsOpen()) return Instance->UpdateUI();
  FsmEntity::SendEvent("CREDIT_SHOP");
}

// The tab number may come from a shop with more tabs, so it is checked before it is selected: with
// two tabs, number 2 falls back to 0.
void MenuCreditShop::Opening() {
  MenuWithTween::Opening();
  // The match's shop has fewer tabs than the town's.
  if (stateNum >= stateTab.tabList.at(0)->GetLength()) stateNum = kGemTab;
  UpdateUI();
}

void MenuCreditShop::OnButtonTab(int num) {
  stateNum = num;
  UpdateUI();
}

void MenuCreditShop::SaveCareer() { SavePurchase(false); }

void MenuCreditShop::OnBuySuccess() { SharedControl::Instance->SetDataModifiedFlag(true); }

void MenuCreditShopInGame::OnInAppBuySuccess() { SaveCareerInGame(); }

void MenuCreditShopInGame::SaveCareerInGame() { SavePurchase(true); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
