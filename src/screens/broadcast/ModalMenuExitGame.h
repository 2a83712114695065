#pragma once

#include "ui/modal/ModalMenu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Asks whether to give up the match, which stands still meanwhile.
class ModalMenuExitGame : public MenuOf<ModalMenuExitGame, TextModal> {
 public:
  void Opening() override;

 protected:
  void OnDisabled() override;

 private:
  bool holdsPause = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
