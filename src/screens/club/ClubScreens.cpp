/*
 * Gives the club screens short ways to reach the player's own team, announce line-up changes,
 * save-mark the career and step through the tutorial. The functions keep no state and work on the
 * shared instances.
 */
#include "screens/club/ClubScreens.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/state/TycoonStateSB.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

TeamVal& OwnClub() { return *UserData::Instance->MyTeam(); }

VellAction<>& LineUpChanged() { return TycoonStateSB::Instance->OnTeamEntryChange; }

void MarkCareerModified() { SharedControlSB::Instance->SetDataModifiedFlag(true); }

void CommitLineUp() {
  // The flag is set before the listeners run.
  MarkCareerModified();
  LineUpChanged().Raise();
}

bool AdvanceTutorialIn(const std::string& state) {
  // In another state nothing moves, so callers can try this on any action.
  if (!TutorialManager::Instance()->IsInTutorialState(state)) return false;
  TutorialManager::Instance()->NextTutorial();
  return true;
}

void OpenPlayerSummary(const Ref<Player>& player) {
  if (TutorialManager::Instance()->IsInTutorial()) return;
  TycoonStateAD::SetSelectedPlayer(player);
  MenuManager::Instance->OpenMenu("MenuPlayerSimpleInfo");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
