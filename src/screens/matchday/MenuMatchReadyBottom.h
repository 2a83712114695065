#pragma once

#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TeamVal;

// The buttons under the line-up before a match.
class MenuMatchReadyBottom : public MenuWithTween<MenuMatchReadyBottom>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuMatchReadyBottom>& type);
  // False when three or more starters are tired; a pitcher who bats counts twice.
  static bool CheckTeamCond(const TeamVal& team);

  // Notices for the flow.
  static void MenuRegularAutoPlay();
  static void MenuSemiFinalAutoPlay();
  static void MenuSemiFinalPlay();
  // Offers to cancel a friendly or sudden match ("EXIT_GAME") or to have it played at once ("AUTO_PLAY").
  static void MenuEventMatchAutoPlay();

  void OnButtonStart();
  void OnButtonBack();
  void OnButtonAuto();
  void OnButtonShowDetail();
  void OnButtonOpenTip();
  void OnBackEvent() override { OnButtonBack(); }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
