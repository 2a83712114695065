#pragma once

#include "club/state/TycoonStateSB.h"
#include "screens/club/ClubScreens.h"
#include "ui/menu/Menu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A screen that shows the line-up, and redraws whenever that changes.
template <class T>
class LineUpView : public MenuImmediatly<T> {
 public:
  void Opening() override {
    MenuImmediatly<T>::Opening();
    LineUpChanged().AddListener(this, &LineUpView::UpdateUI);
    UpdateUI();
  }
  virtual void UpdateUI() = 0;

 protected:
  void OnDisabled() override {
    if (TycoonStateSB::Instance) LineUpChanged().RemoveListener(this, &LineUpView::UpdateUI);
  }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
