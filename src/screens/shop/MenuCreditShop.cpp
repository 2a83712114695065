#include "screens/shop/MenuCreditShop.h"

#include "club/career/GameCoreState.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/DelayedCall.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuCreditShop::Describe(TypeBuilder<MenuCreditShop>& type) {
  type.Base<MenuWithTween>();
  type.Field<&MenuCreditShop::stateTab>();
  type.Methods<&MenuCreditShop::OpenOnTab, &MenuCreditShop::OnButtonTab>();
}

void MenuCreditShop::OpenOnTab(int num) {
  stateNum = num;
  if (Instance && Instance->IsOpen()) return Instance->UpdateUI();
  FsmEntity::SendEvent("CREDIT_SHOP");
}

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

void MenuCreditShop::SaveCareer() {
  GameCoreState::Instance->SaveUserData();
  GameCoreState::Instance->SaveSaveSlotData();
}

bool MenuCreditShop::SaveCareerAfterFrame() {
  static bool isAsked = false;
  if (std::exchange(isAsked, true)) return false;
  DelayedCall::AfterReal(nullptr, 0, [] {
    isAsked = false;
    SaveCareer();
  });
  return true;
}

void MenuCreditShop::OnBuySuccess() { SharedControl::Instance->SetDataModifiedFlag(true); }

void MenuCreditShopInGame::OnInAppBuySuccess() { SaveCareerInGame(); }

void MenuCreditShopInGame::SaveCareerInGame() {
  GameCoreState::Instance->SaveUserDataWithPrevTick();
  GameCoreState::Instance->SaveSaveSlotData();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
