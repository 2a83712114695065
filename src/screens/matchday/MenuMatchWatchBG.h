#pragma once

#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Covers the town, whose camera rests meanwhile.
class MenuMatchWatchBG : public MenuImmediatly<MenuMatchWatchBG> {
 public:
  void Opening() override;

 protected:
  void OnDisabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
