/*
 * Pauses the game while the exit question is open, with holdsPause matching each Pause to at most
 * one Resume.
 */
#include "screens/broadcast/ModalMenuExitGame.h"

#include <utility>

#include "ui/transition/PauseGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void ModalMenuExitGame::Opening() {
  TextModal::Opening();
  if (!std::exchange(holdsPause, true)) PauseGame::Pause();
}

void ModalMenuExitGame::OnDisabled() {
  if (std::exchange(holdsPause, false)) PauseGame::Resume();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
