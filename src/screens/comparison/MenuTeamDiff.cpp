/*
 * Drives the two strength screens, which share one switch between average and real figures. Each
 * UpdateUI first lets StrengthMenu set the two mode markers, then has its component redraw for the
 * current mode. The comparison gets its clubs through Init after it is opened, while the screen of
 * the user's club reads its data itself and can draw on opening.
 */
#include "screens/comparison/MenuTeamDiff.h"

#include "club/career/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/comparison/UITeamDiff.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void StrengthMenu::Describe(TypeBuilder<StrengthMenu>& type) {
  type.Base<TweenedMenu>();
  type.Fields<&StrengthMenu::conditionEffectCover, &StrengthMenu::checkMode, &StrengthMenu::mode>();
  type.Methods<&StrengthMenu::OnButtonToggleMode>();
}

void StrengthMenu::OnButtonToggleMode() {
  mode = mode == kRealMode ? kAverageMode : kRealMode;
  // The call is virtual, so the derived screen redraws its figures along with the markers.
  UpdateUI();
}

void StrengthMenu::UpdateUI() {
  conditionEffectCover->SetActive(mode == kRealMode);
  checkMode->SetActive(mode == kRealMode);
}

void MenuTeamDiff::Describe(TypeBuilder<MenuTeamDiff>& type) {
  type.Base<MenuOf>();
  type.Field<&MenuTeamDiff::teamDiff>();
}

void MenuTeamDiff::Show(Ref<TeamVal> teamVal1, Ref<TeamVal> teamVal2, int mySide, int friendlyGrade) {
  MenuManager::Instance->OpenMenu<MenuTeamDiff>("MenuTeamDiff")->Init(teamVal1, teamVal2, mySide, friendlyGrade);
}

void MenuTeamDiff::ShowFixture(const Ref<TeamVal>& opponent, bool myTeamIsHome) {
  const Ref<TeamVal> own = UserData::Instance->MyTeam();
  // The home club takes the first place, so the user's side is 0 at home and 1 away. The last
  // argument is the friendly grade, 0 here.
  myTeamIsHome ? Show(own, opponent, 0, 0) : Show(opponent, own, 1, 0);
}

void MenuTeamDiff::Init(Ref<TeamVal> teamVal1, Ref<TeamVal> teamVal2, int mySide, int friendlyGrade) {
  t1 = teamVal1;
  t2 = teamVal2;
  myTeamNum = mySide;
  friendlyType = friendlyGrade;
  isInited = true;
  UpdateUI();
}

void MenuTeamDiff::UpdateUI() {
  // Until Init has run, t1 and t2 are null and must not be dereferenced below.
  if (!isInited) return;
  StrengthMenu::UpdateUI();
  if (mode == kRealMode) {
    teamDiff->InitWithReal(*t1, *t2, myTeamNum, friendlyType);
  } else {
    teamDiff->InitWithAvg(*t1, *t2, myTeamNum, friendlyType);
  }
}

void MenuTeamMy::Describe(TypeBuilder<MenuTeamMy>& type) {
  type.Base<MenuOf>();
  type.Field<&MenuTeamMy::teamMy>();
}

void MenuTeamMy::Opening() {
  StrengthMenu::Opening();
  UpdateUI();
}

void MenuTeamMy::UpdateUI() {
  StrengthMenu::UpdateUI();
  mode == kRealMode ? teamMy->InitWithReal() : teamMy->InitWithAvg();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
