/*
 * Shows a player in a tabbed dialog with his card, weights and records. The derived dialogs differ
 * in where the player comes from: one takes the selection, the other looks him up by the uid of
 * the selected walker. Both end in PlayerPopup::Init, which makes him the selected player, sets
 * the sliders and reopens the current tab.
 */
#include "screens/players/PlayerPopups.h"

#include "club/career/UserData.h"
#include "core/fsm/FsmEntity.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "people/TycoonStateAD.h"
#include "people/crowd/PeopleEntityControl.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/shop/UISelectedItem.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void PlayerPopup::Describe(TypeBuilder<PlayerPopup>& type) {
  using T = PlayerPopup;
  type.Base<TweenedMenu>();
  type.Fields<&T::stateTab, &T::slot, &T::playerSlot, &T::recordText, &T::contentsRect, &T::margin, &T::moveBtn>();
  type.Fields<&T::condSlider, &T::powSlider, &T::ctrSlider, &T::agiSlider, &T::chmSlider>();
  type.Methods<&T::OnButtonTab, &T::OnButtonClose, &T::OnButtonPlayerMove>();
  type.Methods<&T::OnSliderCond, &T::OnSliderPow, &T::OnSliderCtr, &T::OnSliderAgi, &T::OnSliderChm>();
}

void PlayerPopup::Init(Ref<Player> player, bool enableMoveBtn) {
  _player = std::move(player);
  // Must be cleared before OnButtonTab runs at the end, or the records of the previous player
  // would stay on show.
  isRecordUpdated = false;
  moveBtn->SetActive(enableMoveBtn);
  TycoonStateAD::SetSelectedPlayer(_player);
  UIInventorySelectedItem::inventoryActionState.SetValue(UISelectedItem::kOnPlayer);

  // The dialog can open again while it is still closing, with the last player's figure on its card.
  slot->Init(_player, slot->Cha() != _player);
  slot->showcaseModelAnchor->GetComponentInChildren<Animator>(true)->unscaledTime = true;

  const Character::StatWeight& weight = *_player->statWeight;
  condSlider->SetValueSilently(weight.cond);
  powSlider->SetValueSilently(weight.pow);
  ctrSlider->SetValueSilently(weight.ctr);
  agiSlider->SetValueSilently(weight.agi);
  chmSlider->SetValueSilently(weight.chm);
  // currentState is not reset, so the dialog comes back on the tab that was used last.
  OnButtonTab(currentState);
}

void PlayerPopup::OnButtonTab(int num) {
  currentState = num;
  stateTab.Select(num);
  playerSlot.at(num)->Init(_player, false);
  // The flag is touched only on the record tab, because && stops before exchange on the others.
  // The records are thus written on the first visit after Init and left alone on later ones.
  if (num == kRecordTab && !std::exchange(isRecordUpdated, true)) ShowRecords(*this, *_player, 0);
}

void PlayerPopup::OnButtonPlayerMove() { FsmEntity::SendEvent("PLAYER_MOVE"); }

void MenuPlayerSimpleInfo::Opening() {
  PlayerPopup::Opening();
  // The move button appears only while a walker is selected.
  Init(SelectedPlayer(), static_cast<bool>(TycoonStateAD::selectedPeople));
}

void MenuPlayerSimpleReport::Opening() {
  PlayerPopup::Opening();
  UIShopSelectedItem::shopActionState.SetValue(UISelectedItem::kOnPlayer);
  const Handle<PeopleEntityControl> walker = TycoonStateAD::selectedPeople;
  // Needs a selected walker, since its uid is read without a check.
  Init(UserData::Instance->MyTeam()->GetPlayerFromUID(walker->people->charUID), walker, true);
}

void MenuPlayerSimpleReport::Init(Ref<Player> player, Handle<PeopleEntityControl> walker, bool enableMoveBtn) {
  peopleEntityControl = walker;
  // The qualified call reaches the base version, which this class's own Init hides.
  PlayerPopup::Init(std::move(player), enableMoveBtn);
}

void MenuPlayerSimpleReport::OnButtonClose() { FsmEntity::SendEvent("EXIT"); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
