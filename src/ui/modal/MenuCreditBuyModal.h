#pragma once

#include "core/settings/CostType.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage {

// Says that coins or gems are lacking and offers the way to the shop. The game is paused while it shows.
class MenuCreditBuyModal : public MenuWithTween<MenuCreditBuyModal> {
 public:
  static void Describe(TypeBuilder<MenuCreditBuyModal>& type);

  void Opening() override;
  void Dead() override;

  virtual void Init(CostType costType);
  // A yes callback replaces the way to the shop, and must close the modal itself.
  virtual void Init(Action yesCallback, Action noCallback, CostType costType);
  virtual void OnButtonMoveToShop();
  virtual void OnButtonCancel();
  virtual void MoveToCashPointShop() = 0;
  virtual void MoveToPointShop() = 0;

 protected:
  CostType _costType = CostType::Free;
  Action _yesCallback, _noCallback;
};

}  // namespace VellPackage
