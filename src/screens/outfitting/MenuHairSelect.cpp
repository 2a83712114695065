/*
 * Keeps the salon's two lists, their marks and the detail card in step with the selection held in
 * TycoonStateAD. Opening subscribes and then fills both lists; later changes of style, player,
 * stock or view mode arrive as events. Recolouring keeps the player, the style and its old colour
 * in members, because ModalColorPicker answers through callbacks. A colour goes onto the item at
 * once, and a refusal puts the old one back.
 */
#include "screens/outfitting/MenuHairSelect.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/TycoonStateAD.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/figures/face/FaceTextureControl.h"
#include "people/items/HouseBeautyInfo.h"
#include "screens/cards/ModalColorPicker.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/outfitting/SalonSlots.h"
#include "screens/players/PlayerSheets.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuHairSelect::Describe(TypeBuilder<MenuHairSelect>& type) {
  using T = MenuHairSelect;
  type.Base<MenuImmediatly>();
  type.Fields<&T::hairSlotPrefab, &T::hairList, &T::playerSlotPrefab, &T::playerList, &T::playerDetailSlot,
              &T::playerViewState>();
  type.Methods<&T::OnButtonPlayerDetailModeOff, &T::OnButtonColorChange, &T::OnScrollUpdateHair,
               &T::OnScrollUpdatePlayer>();
}

void MenuHairSelect::Opening() {
  // A dismissed player stays selected.
  if (RosterIndexOf(SelectedPlayer()) < 0) TycoonStateAD::SetSelectedPlayer(nullptr);
  MenuImmediatly::Opening();
  TycoonStateAD::OnSelectedHairItemChange.AddListener(this, &MenuHairSelect::OnHairSelectChange);
  TycoonStateAD::OnSelectedPlayerChange.AddListener(this, &MenuHairSelect::OnPlayerSelectChange);
  OnHairListChange.AddListener(this, &MenuHairSelect::UpdateHairList);
  playerViewMode.AddListener(this, &MenuHairSelect::OnPlayerViewModechange);
  // The listeners hear only of later changes, so both updates end by marking the present selection
  // themselves.
  UpdateHairList();
  UpdatePlayerList();
}

void MenuHairSelect::OnDisabled() {
  // The try-on is static and would outlast this menu, so it is cleared here.
  PlayerShowcaseEntityOutfit::tempApperance = nullptr;
  TycoonStateAD::OnSelectedHairItemChange.RemoveListenersOf(this);
  TycoonStateAD::OnSelectedPlayerChange.RemoveListenersOf(this);
  OnHairListChange.RemoveListenersOf(this);
  playerViewMode.RemoveListener(this, &MenuHairSelect::OnPlayerViewModechange);
}

void MenuHairSelect::UpdateHairList() {
  // Read again whenever OnHairListChange is raised, as a purchase does. The slots and the mark
  // both count positions in this list.
  hairs = TycoonState::Instance->selectedHouse->contentsData.As<HouseBeautyInfo>()->hairs;
  hairList.UpdateList(hairSlotPrefab, std::ssize(hairs),
                      [this](int i, Handle<UIHairSelectSlot> slot) { slot->Init(hairs[i]); });
  OnHairSelectChange(TycoonStateAD::SelectedHairItem());
}

void MenuHairSelect::UpdatePlayerList() {
  playerList.UpdateList(playerSlotPrefab, std::ssize(Roster()),
                        [](int i, Handle<UIHairSelectPlayerSlot> slot) { slot->Init(Roster()[i]); });
  OnPlayerSelectChange(SelectedPlayer());
}

void MenuHairSelect::OnHairSelectChange(Ref<ItemVal> val) {
  // The validity test sits in the predicate, so a null or invalid selection matches no style and
  // the mark gets -1. A match in third place gives 2.
  const auto isSelected = [&](const Ref<ItemVal>& hair) { return ItemVal::IsValid(val) && ItemVal::IsSame(hair, val); };
  const auto found = std::ranges::find_if(hairs, isSelected);
  hairList.UpdateSelectMark<UIHairSelectSlot>(found == hairs.end() ? -1 : found - hairs.begin());
}

void MenuHairSelect::OnPlayerSelectChange(Ref<Character> selected) {
  playerList.UpdateSelectMark<UIHairSelectPlayerSlot>(RosterIndexOf(selected));
}

void MenuHairSelect::OnPlayerViewModechange(bool detail) {
  // With no players there is no one to show, and front() below needs at least one, so the mode
  // goes back to the list.
  if (detail && Roster().empty()) return OnButtonPlayerDetailModeOff();
  // A player has to be selected before the card is filled, since the card shows the selection.
  if (detail && !SelectedPlayer()) TycoonStateAD::SetSelectedPlayer(Roster().front());
  playerViewState->Select(detail);
  if (detail) playerDetailSlot->Init(SelectedPlayer(), true);
}

void MenuHairSelect::OnBackEvent() {
  playerViewMode.Value() ? OnButtonPlayerDetailModeOff() : FsmEntity::SendEvent("BACK");
}

void MenuHairSelect::OnButtonColorChange() {
  if (!SelectedPlayer() || !ItemVal::IsValid(SelectedPlayer()->appearance->hair)) return;
  cha = SelectedPlayer();
  // The reference is kept rather than a copy, so the picker's colours land on the very item that
  // is tried on or worn.
  hairVal = TryOnHair() ? TryOnHair() : cha->appearance->hair;
  prevColor = hairVal->color.Color();
  ModalColorPicker::Ask(Bind(this, &MenuHairSelect::ActionColorChange), Bind(this, &MenuHairSelect::ActionColorConfirm),
                        prevColor);
}

void MenuHairSelect::ActionColorChange(Color color) {
  hairVal->color = color;
  // Only the player's own hair calls for a new face texture under his uid. A style on trial is
  // announced by the event alone.
  if (hairVal == cha->appearance->hair) FaceTextureControl::Instance->RenderToTex(cha->uid, cha->appearance, true, 0);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(cha);
}

void MenuHairSelect::ActionColorConfirm(bool confirmed) {
  // Going back takes the same path as a change, so the texture and the listeners return to the old
  // colour too.
  if (!confirmed) return ActionColorChange(prevColor);
  // The colours passed while picking do not set this flag; only a confirmed one does.
  SharedControl::Instance->SetDataModifiedFlag(true);
  TycoonStateAD::OnItemEquipmentChangeToPlayer.Raise(cha);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
