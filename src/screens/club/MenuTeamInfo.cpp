/*
 * Turns the remembered page of each club screen into an event for the game flow. The pages are
 * static, so they outlast a single visit.
 */
#include "screens/club/MenuTeamInfo.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void SendEventOfPage(int page, const std::vector<std::string>& events) {
  // The page is the index into the events, and one outside the list sends nothing.
  if (page >= 0 && page < std::ssize(events)) FsmEntity::SendEvent(events[page]);
}

}  // namespace

void MenuTeamInfo::Describe(TypeBuilder<MenuTeamInfo>& type) {
  using T = MenuTeamInfo;
  type.Methods<&T::BranchDetailMode, &T::BranchPositionState, &T::BranchRecruitState>();
}

void MenuTeamInfo::BranchDetailMode() {
  // The order must follow HubPage: page 1, kLineUp, sends TEAM_POSITION.
  SendEventOfPage(detailState, {"TEAM_RANK", "TEAM_POSITION", "TEAM_RECRUIT", "TEAM_HALL"});
}

void MenuTeamInfo::BranchPositionState() {
  const Handle<TutorialManager> tutorials = TutorialManager::Instance();
  // The position tutorial is tried only after the recruiting one is completed, and before the
  // page's event is sent.
  if (tutorials->CheckTutorialCompleted("tutoRecruit")) tutorials->CheckAndStartTutorial("tutoPosition");
  SendEventOfPage(positionState, {"ENTRY", "DEFENSE", "OFFENCE"});
}

void MenuTeamInfo::BranchRecruitState() { SendEventOfPage(recruitState, {"NEW_PLAYER", "FA_PLAYER"}); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
