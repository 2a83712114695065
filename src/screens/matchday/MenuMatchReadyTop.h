#pragma once

#include "screens/club/lineup/positions/MenuTeamPosTop.h"
#include "screens/comparison/ClubLabels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The line-up's tab bar before a match, with the two clubs' logos.
class MenuMatchReadyTop : public MenuTeamPosTop {
 public:
  static void Describe(TypeBuilder<MenuMatchReadyTop>& type);

  void UpdateUI() override;

  Handle<Image> homeTeamLogo, awayTeamLogo;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
