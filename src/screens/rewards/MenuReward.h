#pragma once

#include "ui/menu/Menu.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The screen of the daily rewards.
class MenuReward : public MenuImmediatly<MenuReward> {
 public:
  // The tab that it opens on: 0 attendance, 1 advert rewards.
  static inline int state = 0;

  static void Describe(TypeBuilder<MenuReward>& type);

  void Opening() override;
  void OnButtonTab(int num);

  TabGroupValue stateTab;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
