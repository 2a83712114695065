/*
 * Tells the reflection system which fields the mini-game's state and settings have, and registers
 * both together with the screen.
 */
#include "match/swing/SwingGame.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall::Swing {

void SwingGameState::Describe(TypeBuilder<SwingGameState>& type) {
  type.Base<ModelStableBase>();
  type.Fields<&SwingGameState::_swingCount, &SwingGameState::_ballNum>();
}

void PrefMinigameSwing::Describe(TypeBuilder<PrefMinigameSwing>& type) {
  type.Base<PrefBase>();
  type.Fields<&PrefMinigameSwing::_startBall, &PrefMinigameSwing::_areaScore>();
}

void RegisterSwing() {
  // The screen declares no fields of its own, so it has no Describe here.
  Register<MenuSwingState>();
  Register<SwingGameState>();
  Register<PrefMinigameSwing>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall::Swing
