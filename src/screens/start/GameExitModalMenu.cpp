/*
 * Offers quitting, resuming and the link to more games, with the game paused meanwhile. Opening
 * sets the buttons up and pauses, and OnDisabled resumes.
 */
#include "screens/start/GameExitModalMenu.h"

#include "club/career/GameCoreState.h"
#include "club/services/PrefGameServices.h"
#include "core/platform/QuitBridge.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/Device.h"
#include "ui/transition/PauseGame.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void GameExitModalMenu::Describe(TypeBuilder<GameExitModalMenu>& type) {
  using T = GameExitModalMenu;
  type.Base<MenuWithTween>();
  type.Fields<&T::moreGames, &T::lossNote, &T::quit, &T::resume>();
  type.Methods<&T::OnButtonExit, &T::OnButtonResume, &T::OnButtonMoreGame>();
}

void GameExitModalMenu::Opening() {
  moreGames->SetActive(!PrefGameServices::Instance->moreGamesAddress.empty());
  const bool wouldLose = GameCoreState::IsSaveFailing();
  lossNote->SetActive(wouldLose);
  // Exactly one of the two buttons is the default: when saving fails, Enter resumes instead of
  // quitting.
  quit->isDefault = !wouldLose;
  resume->isDefault = wouldLose;
  MenuWithTween::Opening();
  // The flag pairs one Pause with one Resume, so a repeated Opening does not pause twice and a
  // disable without an opening resumes nothing.
  if (!std::exchange(isPausing_, true)) PauseGame::Pause();
}

void GameExitModalMenu::OnDisabled() {
  if (std::exchange(isPausing_, false)) PauseGame::Resume();
}

void GameExitModalMenu::OnButtonExit() { QuitBridge::Quit(); }

void GameExitModalMenu::OnButtonMoreGame() { Device::OpenUrl(PrefGameServices::Instance->moreGamesAddress); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
