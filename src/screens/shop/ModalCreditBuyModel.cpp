#include "screens/shop/ModalCreditBuyModel.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/shop/MenuCreditShop.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void OpenShop(int tab) {
  MenuCreditShop::stateNum = tab;
  FsmEntity::SendEvent("CREDIT_SHOP");
}

}  // namespace

void ModalCreditBuyModel::Describe(TypeBuilder<ModalCreditBuyModel>& type) {
  type.Base<MenuCreditBuyModal>();
  type.Fields<&ModalCreditBuyModel::lackOfCoins, &ModalCreditBuyModel::lackOfGems>();
}

void ModalCreditBuyModel::Init(CostType costType) {
  MenuCreditBuyModal::Init(costType);
  ShowLack();
}

void ModalCreditBuyModel::Init(Action yesCallback, Action noCallback, CostType costType) {
  MenuCreditBuyModal::Init(std::move(yesCallback), std::move(noCallback), costType);
  ShowLack();
}

void ModalCreditBuyModel::MoveToCashPointShop() { OpenShop(MenuCreditShop::kGemTab); }

void ModalCreditBuyModel::MoveToPointShop() { OpenShop(MenuCreditShop::kCoinTab); }

void ModalCreditBuyModel::ShowLack() {
  lackOfCoins->SetActive(_costType == CostType::Point);
  lackOfGems->SetActive(_costType == CostType::CashPoint);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
