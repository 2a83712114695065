#pragma once

#include "core/model/ModelStable.h"
#include "core/settings/Pref.h"
#include "ui/menu/tweens/MenuWithTween.h"

// The screen, state and settings of a batting mini-game. It has no rules, and nothing leads to it.
namespace VellPackage::Tycoon::Adoptor::SoftBall::Swing {

enum class SwingJudgeType { Strike, Foul, Hit1, Hit2, Hit3, Homerun };

class MenuSwingState : public MenuWithTween<MenuSwingState> {};

class SwingGameState : public ModelStable<SwingGameState> {
 public:
  static void Describe(TypeBuilder<SwingGameState>& type);

  int _swingCount = 0;
  int _ballNum = 0;
};

class PrefMinigameSwing : public Pref<PrefMinigameSwing> {
 public:
  static void Describe(TypeBuilder<PrefMinigameSwing>& type);

  int _startBall = 0;
  std::vector<int> _areaScore;
};

void RegisterSwing();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall::Swing
