#pragma once

#include "ui/menu/Menu.h"

namespace VellPackage {

// Its animator's clips call Live at the end of the opening, and Dead at the end of the exit that "exitTrigger" starts.
class AnimatedMenu : public SmoothMenu {
 public:
  static void Describe(TypeBuilder<AnimatedMenu>& type);

  bool Open() override;
  void Opening() override;
  void Live() override;
  void Closing() override;
  void Dead() override;

  bool disableAnimOnLive = false;
};

template <class T>
class MenuWithAnimator : public MenuOf<T, AnimatedMenu> {};

}  // namespace VellPackage
