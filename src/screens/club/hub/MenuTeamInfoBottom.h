/*
 * Switches between the pages of the club hub by tab, with buttons that suit the page shown.
 */
#pragma once

#include "ui/menu/Menu.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The bar under the pages of the club hub.
class MenuTeamInfoBottom : public MenuImmediatly<MenuTeamInfoBottom>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuTeamInfoBottom>& type);

  void Opening() override;
  void OnBackEvent() override;
  // Redraws from MenuTeamInfo::detailState, which also puts the tab back after a locked choice.
  void UpdateUI();
  void OnButtonSelectTab(int num);
  void OnButtonAuto();
  void OnButtonOpenTip();

  Handle<Tab> stateTab;
  Handle<Node> autoButton, closeButton, teamInfoButton, tipButton;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
