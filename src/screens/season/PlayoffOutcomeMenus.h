#pragma once

#include "engine/tween/Tween.h"
#include "ui/menu/tweens/MenuWithAnimator.h"
#include "ui/tabs/TabKinds.h"

// One screen for each way in which the league games, a semi-final or the final can end.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TimelineComp;
class UIMatchTeamSlot;

// The club has reached the semi-finals.
class MenuSuccessToPlayoff : public MenuImmediatly<MenuSuccessToPlayoff> {
 public:
  static void Describe(TypeBuilder<MenuSuccessToPlayoff>& type);

  void Opening() override;

  std::vector<Handle<UIMatchTeamSlot>> slots;
};

// The club has reached the final.
class MenuSuccessToPlayoffSemiFinal : public MenuImmediatly<MenuSuccessToPlayoffSemiFinal> {
 public:
  static void Describe(TypeBuilder<MenuSuccessToPlayoffSemiFinal>& type);

  void Opening() override;

  std::vector<Handle<UIMatchTeamSlot>> finalSlots, semiFinalSlots, onlyFinalSlots;
  std::vector<Handle<Image>> eliminateMarks;
  TabSelectValue stateTab;  // 0 with semi-finals, 1 with only a final.

 private:
  void StampLosers();

  Tween seq;
};

// The club is the champion.
class MenuSuccessToPlayoffFinal : public MenuWithAnimator<MenuSuccessToPlayoffFinal> {
 public:
  static void Describe(TypeBuilder<MenuSuccessToPlayoffFinal>& type);

  void Opening() override;

  Handle<TimelineComp> animTimeline;
};

class MenuFailedToPlayoff : public MenuImmediatly<MenuFailedToPlayoff> {};
class MenuFailedToPlayoffSemiFinal : public MenuImmediatly<MenuFailedToPlayoffSemiFinal> {};

class MenuFailedToPlayoffFinal : public MenuWithAnimator<MenuFailedToPlayoffFinal> {
 public:
  void Opening() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
