/*
 * Lets the player pick a club by its logo and name it, then sets up the career's first league. A
 * tapped slot passes its teamNum to the menu, which stores it in the career, resizes the logos and
 * redraws the names. The next button and the back key both end in OnButtonNext, which does the
 * setup once and moves the state machine on.
 */
#include "screens/club/hub/MenuTeamInfoSetup.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/tables/Team.h"
#include "core/fsm/FsmEntity.h"
#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/LayoutItem.h"
#include "screens/club/ClubScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UITeamInfoLogoSlot::Describe(TypeBuilder<UITeamInfoLogoSlot>& type) {
  using T = UITeamInfoLogoSlot;
  type.Base<Component>();
  type.Fields<&T::menu, &T::teamNum, &T::layout, &T::iLogo, &T::oSelected>();
  type.Methods<&T::OnButtonSelect>();
}

void UITeamInfoLogoSlot::OnEnabled() { iLogo->SetSprite(Team::list.at(teamNum)->teamLogo); }

void UITeamInfoLogoSlot::SetSelected(bool isSelected) {
  constexpr float kSelectedSize = 174, kSize = 114;
  layout->SetMinSize(Vec2(isSelected ? kSelectedSize : kSize));
  oSelected->SetActive(isSelected);
}

void UITeamInfoLogoSlot::OnButtonSelect() { menu->OnButtonSelectLogo(teamNum); }

void MenuTeamInfoSetup::Describe(TypeBuilder<MenuTeamInfoSetup>& type) {
  using T = MenuTeamInfoSetup;
  type.Base<ClubNamingMenu>();
  type.Fields<&T::tFullName, &T::tShortName, &T::logoSlot>();
  type.Methods<&T::OnButtonSelectLogo, &T::OnButtonNext>();
  type.Check<&T::CheckLogos>(CheckedBy::DataCheck);
}

void MenuTeamInfoSetup::CheckLogos() {
  if (logoSlot.size() != Team::list.size()) ReportFault("logoSlot needs one slot for each club");
}

void MenuTeamInfoSetup::Opening() {
  ClubNamingMenu::Opening();
  selectedTeam = UserData::Instance->teamNum;
  UpdateLogos();
}

void MenuTeamInfoSetup::OnBackEvent() {
  // Back confirms the choice as the next button does, except while a name is being typed.
  if (!IsEditingName()) OnButtonNext();
}

void MenuTeamInfoSetup::OnButtonSelectLogo(int num) {
  if (num == selectedTeam) return;
  // Typed names belong to the club chosen before. Emptied ones fall back to the defaults, so
  // UpdateNames below shows those of the new club.
  OwnClub().name.clear();
  OwnClub().shortName.clear();
  selectedTeam = UserData::Instance->teamNum = num;
  UpdateLogos();
  UpdateNames();
}

void MenuTeamInfoSetup::OnButtonNext() {
  // The exchange sets the flag and returns its old value, so a second press finds true and cannot
  // renew the league again.
  if (std::exchange(UserData::Instance->isTeamInfoSetuped, true)) return;
  SharedControlSB::RenewLeague(0);
  UserData::Instance->InitTeamPlayerToEntryQueue();
  SharedControlSB::MakeFriendlyGameList();
  MarkCareerModified();
  // Sent last, so that the next state finds the league, the entry queue and the friendly games
  // already made.
  FsmEntity::SendEvent("CONTINUE");
}

void MenuTeamInfoSetup::UpdateNames() {
  tFullName->SetLiteralText(UserData::Instance->GetTeamFullName());
  tShortName->SetLiteralText(UserData::Instance->GetTeamShortName());
}

void MenuTeamInfoSetup::UpdateLogos() {
  for (const Handle<UITeamInfoLogoSlot>& logo : logoSlot) logo->SetSelected(logo->teamNum == selectedTeam);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
