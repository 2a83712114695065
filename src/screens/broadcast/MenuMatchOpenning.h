/*
 * Declares the match title screen, whose three handles are registered in Describe and filled in
 * when it opens.
 */
#pragma once

#include "screens/comparison/ClubLabels.h"
#include "ui/menu/tweens/MenuWithAnimator.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The title before the first pitch.
class MenuMatchOpenning : public MenuWithAnimator<MenuMatchOpenning> {
 public:
  static void Describe(TypeBuilder<MenuMatchOpenning>& type);

  void Opening() override;

  Handle<Label> gameTypeText;
  Handle<Image> homeMark, awayMark;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
