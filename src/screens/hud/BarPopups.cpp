/*
 * Runs the small pop-ups of the bar that pick a setting. A press stores the number of the chosen
 * option in the game's state; ShowChoice then reads it back through Choice, updates the button and
 * folds the panel in. The same happens on enabling, so a selector starts closed and up to date.
 */
#include "screens/hud/BarPopups.h"

#include "club/career/UserData.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "people/TycoonStateAD.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void BarPopup::Describe(TypeBuilder<BarPopup>& type) {
  type.Base<Component>();
  type.Fields<&BarPopup::popupObj>();
  type.Methods<&BarPopup::OnButtonTogglePopup>();
}

void BarSelector::Describe(TypeBuilder<BarSelector>& type) {
  type.Base<BarPopup>();
  type.Fields<&BarSelector::markImg, &BarSelector::markSprite, &BarSelector::stateTab>();
}

void BarSelector::UpdateUI() {
  // Needs one sprite per option, in the order of the option numbers; at() throws for a number
  // beyond the end.
  markImg->SetSprite(markSprite.at(Choice()));
  // Comes after the sprite, since the size is taken from it.
  markImg->SetNativeSize();
  stateTab.Select(Choice());
}

void BarSelector::ShowChoice() {
  UpdateUI();
  HidePopup();
}

void UIHouseBadgeTabSelect::Describe(TypeBuilder<UIHouseBadgeTabSelect>& type) {
  type.Base<BarSelector>();
  type.Methods<&UIHouseBadgeTabSelect::OnButtonHouseMarkType>();
}

void UIHouseBadgeTabSelect::OnButtonHouseMarkType(int num) {
  // The number set on each button has to match a value of HouseBadgeType.
  TycoonStateAD::SetCurrentHouseBadgeType(static_cast<HouseBadgeType>(num));
  ShowChoice();
}

int UIHouseBadgeTabSelect::Choice() const { return static_cast<int>(TycoonStateAD::CurrentHouseBadgeType()); }

void UITrainingTabSelect::Describe(TypeBuilder<UITrainingTabSelect>& type) {
  type.Base<BarSelector>();
  type.Methods<&UITrainingTabSelect::OnButtonTrainingType>();
}

void UITrainingTabSelect::OnButtonTrainingType(int num) {
  UserData::Instance->trainingHardMode = num;
  ShowChoice();
  SharedControl::Instance->SetDataModifiedFlag(true);
}

int UITrainingTabSelect::Choice() const { return UserData::Instance->trainingHardMode; }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
