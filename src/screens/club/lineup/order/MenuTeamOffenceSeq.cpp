/*
 * Redraws the batting order from the player ids in the club's `batting`. Each turn has a card and,
 * at the same index, a drop slot whose mark shows when the turn is free.
 */
#include "screens/club/lineup/order/MenuTeamOffenceSeq.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuTeamOffenceSeq::Describe(TypeBuilder<MenuTeamOffenceSeq>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuTeamOffenceSeq::seqSlots>().Size(TeamVal::kBatterCount);
  type.Field<&MenuTeamOffenceSeq::dropSlots>().Size(TeamVal::kBatterCount);
}

void MenuTeamOffenceSeq::UpdateUI() {
  const TeamVal& club = OwnClub();
  for (int i = 0; i < TeamVal::kBatterCount; ++i) {
    // With seven batters, indexes 0 to 6 are taken; from 7 on the card gets null.
    const bool isTaken = i < std::ssize(club.batting);
    seqSlots[i]->InitBatter(isTaken ? club.GetPlayerFromUID(club.batting[i]) : nullptr, i);
    seqSlots[i]->GetNode()->SetWorldPosition(dropSlots[i]->GetNode()->WorldPosition());
    dropSlots[i]->emptyMark->SetActive(!isTaken);
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
