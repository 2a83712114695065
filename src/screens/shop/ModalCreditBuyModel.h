#pragma once

#include "ui/modal/MenuCreditBuyModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Says which currency is short, and offers to open the credit shop on its tab.
class ModalCreditBuyModel : public MenuCreditBuyModal, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<ModalCreditBuyModel>& type);

  void Init(CostType costType) override;
  void Init(Action yesCallback, Action noCallback, CostType costType) override;
  void MoveToCashPointShop() override;
  void MoveToPointShop() override;
  void OnBackEvent() override { OnButtonCancel(); }

 private:
  void ShowLack();

  Handle<Node> lackOfCoins, lackOfGems;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
