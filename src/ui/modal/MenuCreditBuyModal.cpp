#include "ui/modal/MenuCreditBuyModal.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage {

void MenuCreditBuyModal::Describe(TypeBuilder<MenuCreditBuyModal>& type) {
  type.Base<MenuWithTween>();
  type.Methods<&MenuCreditBuyModal::OnButtonMoveToShop, &MenuCreditBuyModal::OnButtonCancel>();
}

void MenuCreditBuyModal::Opening() {
  PauseGame::Pause();
  MenuWithTween::Opening();
}

void MenuCreditBuyModal::Dead() {
  PauseGame::Resume();
  Menu::Dead();
}

void MenuCreditBuyModal::Init(CostType costType) { _costType = costType; }

void MenuCreditBuyModal::Init(Action yesCallback, Action noCallback, CostType costType) {
  _yesCallback = std::move(yesCallback);
  _noCallback = std::move(noCallback);
  _costType = costType;
}

void MenuCreditBuyModal::OnButtonMoveToShop() {
  if (!IsOpen()) return;
  if (_yesCallback) return _yesCallback();
  if (_costType == CostType::Point) MoveToPointShop();
  if (_costType == CostType::CashPoint) MoveToCashPointShop();
  OnButtonCancel();
}

// The way to the shop may have closed the modal already, so the callback is used up in place of testing for that.
void MenuCreditBuyModal::OnButtonCancel() {
  if (const Action callback = std::exchange(_noCallback, nullptr)) callback();
  CloseMenu();
}

}  // namespace VellPackage
