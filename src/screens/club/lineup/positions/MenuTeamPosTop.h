#pragma once

#include "ui/menu/Menu.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The tabs above the three line-up screens.
class MenuTeamPosTop : public MenuImmediatly<MenuTeamPosTop> {
 public:
  static void Describe(TypeBuilder<MenuTeamPosTop>& type);

  void Opening() override;
  virtual void UpdateUI();
  void OnButtonTab(int num);

  TabGroupValue stateTab;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
