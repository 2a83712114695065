/*
 * Fills a fixed set of slots with the club's roster when the menu opens, and leaves by sending
 * "NEXT" to the state machine, for the button and the back event alike.
 */
#include "screens/club/lineup/MenuTeamNotEnoughPlayer.h"

#include "core/fsm/FsmEntity.h"
#include "engine/reflect/TypeBuilder.h"
#include "screens/club/ClubScreens.h"
#include "screens/results/PlayerResultSlots.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuTeamNotEnoughPlayer::Describe(TypeBuilder<MenuTeamNotEnoughPlayer>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuTeamNotEnoughPlayer::slots>();
  type.Methods<&MenuTeamNotEnoughPlayer::OnButtonNext>();
}

void MenuTeamNotEnoughPlayer::Opening() {
  MenuImmediatly::Opening();
  const PlayerList& roster = OwnClub().allPlayer;
  // Slots past the end of the roster get null: with seven players, that is index 7 onwards.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->Init(i < roster.size() ? roster[i] : nullptr);
}

void MenuTeamNotEnoughPlayer::OnButtonNext() { FsmEntity::SendEvent("NEXT"); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
