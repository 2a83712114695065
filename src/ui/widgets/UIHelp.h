#pragma once

#include "ui/tabs/TabKinds.h"

namespace VellPackage {

// Pages of help that two buttons leaf through.
class UIHelp : public Component {
 public:
  static void Describe(TypeBuilder<UIHelp>& type);

  void UpdateUI();
  void OnButtonNext() { TurnTo(currentPage + 1); }
  void OnButtonPrev() { TurnTo(currentPage - 1); }

  TabSelectValue pageTab;
  TabPosVectorValue indicatorTab;  // Not used without a target.
  bool circularMode = false;
  int currentPage = 0;

 protected:
  void OnEnabled() override { TurnTo(0); }

 private:
  void TurnTo(int page);
};

}  // namespace VellPackage
