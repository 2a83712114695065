/*
 * Shows which currency has run out and leads to the tab of the credit shop that sells it. Both
 * forms of `Init` leave the callbacks and the currency to the base class and then switch the
 * notices.
 */
#include "screens/shop/ModalCreditBuyModel.h"

#include "engine/reflect/TypeBuilder.h"
#include "screens/shop/MenuCreditShop.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void ModalCreditBuyModel::Describe(TypeBuilder<ModalCreditBuyModel>& type) {
  type.Base<MenuCreditBuyModal>();
  type.Fields<&ModalCreditBuyModel::lackOfCoins, &ModalCreditBuyModel::lackOfGems>();
}

void ModalCreditBuyModel::Init(CostType costType) {
  MenuCreditBuyModal::Init(costType);
  // Has to follow the base `Init`, because it reads the currency from `_costType`.
  ShowLack();
}

void ModalCreditBuyModel::Init(Action yesCallback, Action noCallback, CostType costType) {
  MenuCreditBuyModal::Init(std::move(yesCallback), std::move(noCallback), costType);
  ShowLack();
}

void ModalCreditBuyModel::MoveToCashPointShop() { MenuCreditShop::OpenOnTab(MenuCreditShop::kGemTab); }

void ModalCreditBuyModel::MoveToPointShop() { MenuCreditShop::OpenOnTab(MenuCreditShop::kCoinTab); }

void ModalCreditBuyModel::ShowLack() {
  // At most one notice shows, and a currency other than these two hides both.
  lackOfCoins->SetActive(_costType == CostType::Point);
  lackOfGems->SetActive(_costType == CostType::CashPoint);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
