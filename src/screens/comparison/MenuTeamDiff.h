#pragma once

#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TeamVal;
class UITeamDiff;
class UITeamMy;

// Shows a club's strength either as trained or as it plays today.
class StrengthMenu : public TweenedMenu {
 public:
  static constexpr int kAverageMode = 0, kRealMode = 1;

  static void Describe(TypeBuilder<StrengthMenu>& type);

  void OnButtonToggleMode();
  virtual void UpdateUI();

  Handle<Node> conditionEffectCover, checkMode;
  int mode = kAverageMode;
};

// Compares two clubs.
class MenuTeamDiff : public MenuOf<MenuTeamDiff, StrengthMenu> {
 public:
  static void Describe(TypeBuilder<MenuTeamDiff>& type);
  // Opens the screen and gives it its clubs.
  static void Show(Ref<TeamVal> teamVal1, Ref<TeamVal> teamVal2, int mySide, int friendlyGrade);
  // The user's club and an opponent, the home club first.
  static void ShowFixture(const Ref<TeamVal>& opponent, bool myTeamIsHome);

  // `mySide` is 0, 1, or anything else for neither.
  void Init(Ref<TeamVal> teamVal1, Ref<TeamVal> teamVal2, int mySide, int friendlyGrade);
  void UpdateUI() override;

  Handle<UITeamDiff> teamDiff;

 private:
  Ref<TeamVal> t1, t2;
  int myTeamNum = 0;
  int friendlyType = 0;
  bool isInited = false;
};

// The user's club alone.
class MenuTeamMy : public MenuOf<MenuTeamMy, StrengthMenu> {
 public:
  static void Describe(TypeBuilder<MenuTeamMy>& type);

  void Opening() override;
  void UpdateUI() override;

  Handle<UITeamMy> teamMy;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
