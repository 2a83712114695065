#include "screens/club/hub/MenuTeamInfoBottom.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/club/ClubScreens.h"
#include "screens/club/MenuTeamInfo.h"
#include "ui/menu/MenuManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

bool IsOnLineUp() { return MenuTeamInfo::detailState == MenuTeamInfo::kLineUp; }
bool IsOnDefense() { return MenuTeamInfo::positionState == MenuTeamInfo::kDefense; }

// The lessons' hint steps on a club page keep the back key, so a page reached from another tab (a club's details from
// the rank list) could not be left: while one runs, the hub stays on the page that it is about. In the recruit lesson
// this also keeps the line-up as the club was founded, with a player on the bench for the lesson's last step: had the
// player brought him in meanwhile, the hire would take the last free place.
bool IsTabLocked(int num) {
  struct LessonPage {
    const char* tutorialState;
    int page;
  };
  static constexpr LessonPage kLessonPages[] = {
      {"tutoRecruit.waitFor10Player", MenuTeamInfo::kRecruit},
      {"tutoPosition", MenuTeamInfo::kLineUp},
  };
  const Handle<TutorialManager> tutorials = TutorialManager::Instance();
  for (const LessonPage& lesson : kLessonPages) {
    if (tutorials->IsInTutorialState(lesson.tutorialState)) return num != lesson.page;
  }
  return false;
}

}  // namespace

void MenuTeamInfoBottom::Describe(TypeBuilder<MenuTeamInfoBottom>& type) {
  using T = MenuTeamInfoBottom;
  type.Base<MenuImmediatly>();
  type.Fields<&T::stateTab, &T::autoButton, &T::closeButton, &T::teamInfoButton, &T::tipButton>();
  type.Methods<&T::OnButtonSelectTab, &T::OnButtonAuto, &T::OnButtonOpenTip>();
}

void MenuTeamInfoBottom::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuTeamInfoBottom::OnBackEvent() { FsmEntity::SendEvent("EXIT"); }

void MenuTeamInfoBottom::UpdateUI() {
  stateTab->Select(MenuTeamInfo::detailState);
  autoButton->SetActive(IsOnLineUp());
  teamInfoButton->SetActive(IsOnLineUp());
  closeButton->SetActive(true);
  tipButton->SetActive(MenuTeamInfo::detailState < MenuTeamInfo::kHallOfFame);
}

void MenuTeamInfoBottom::OnButtonSelectTab(int num) {
  if (IsTabLocked(num)) return UpdateUI();
  MenuTeamInfo::detailState = num;
  UpdateUI();
  MenuTeamInfo::BranchDetailMode();
}

void MenuTeamInfoBottom::OnButtonAuto() {
  if (IsOnLineUp()) {
    IsOnDefense() ? OwnClub().AutoPosition() : OwnClub().AutoBatterOrder();
    MarkCareerModified();
  }
  LineUpChanged().Raise();
}

void MenuTeamInfoBottom::OnButtonOpenTip() {
  MenuManager::Instance->OpenObject(!IsOnLineUp() ? "tipTeamPos" : IsOnDefense() ? "tipMatch" : "tipBatter");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
