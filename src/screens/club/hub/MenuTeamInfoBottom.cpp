#include "screens/club/hub/MenuTeamInfoBottom.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/club/ClubScreens.h"
#include "screens/club/MenuTeamInfo.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

bool IsOnLineUp() { return MenuTeamInfo::detailState == MenuTeamInfo::kLineUp; }
bool IsOnDefense() { return MenuTeamInfo::positionState == MenuTeamInfo::kDefense; }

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
