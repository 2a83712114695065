/*
 * Retires a player in two screens. MenuRetirement asks for confirmation and, on yes, hands the
 * selected player to SharedControlSB, posts a message and clears the selection.
 * MenuRetirementResult then takes its player from TycoonStateSB, because the selection is already
 * empty by that time.
 */
#include "screens/players/MenuRetirement.h"

#include "club/SharedControlSB.h"
#include "club/state/TycoonStateSB.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/cards/UIPlayerSlot.h"
#include "ui/modal/MenuModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuRetirement::Describe(TypeBuilder<MenuRetirement>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuRetirement::slot>();
  type.Methods<&MenuRetirement::OnButtonSelect>();
}

void MenuRetirement::Opening() {
  MenuImmediatly::Opening();
  Init();
}

void MenuRetirement::Init() { slot->Init(SelectedPlayer(), false); }

void MenuRetirement::OnButtonSelect() {
  OpenModal("modal", {.title = Localization::Get("retirement"),
                      .message = Localization::Get("retirement_desc"),
                      .yesCaption = Localization::Get("yes"),
                      .noCaption = Localization::Get("no"),
                      .yesCallback = Bind(this, &MenuRetirement::ActionRetirement)});
}

void MenuRetirement::ActionRetirement() {
  // Held in a local because the steps below still need him for the message, and the selection is
  // cleared before the end.
  const Ref<Player> player = SelectedPlayer();
  SharedControlSB::RetirementPlayer(player);
  TycoonStateSB::Instance->NewMessage({MessageType::Retirement, player->uName()});
  // Comes after the last use of the selection and before CONFIRM, so the next screen starts with
  // no player selected.
  TycoonStateAD::SetSelectedPlayer(nullptr);
  FsmEntity::SendEvent("CONFIRM");
}

void MenuRetirementResult::Describe(TypeBuilder<MenuRetirementResult>& type) {
  using T = MenuRetirementResult;
  type.Base<MenuImmediatly>();
  type.Fields<&T::slot, &T::recordText, &T::contentsRect, &T::margin>();
}

void MenuRetirementResult::Opening() {
  MenuImmediatly::Opening();
  Init();
}

void MenuRetirementResult::Init() {
  // Must be set before this screen opens, as ShowRecords receives the dereferenced player.
  const Ref<Player> player = TycoonStateSB::Instance->retirementPlayer;
  slot->Init(player, false);
  ShowRecords(*this, *player, 1);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
