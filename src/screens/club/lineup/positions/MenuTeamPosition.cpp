/*
 * Draws the field and the bench from the club's line-up and answers their cards' messages and
 * drags. Changes are made to the club's data and not to the cards, which UpdateUI fills again from
 * that data.
 */
#include "screens/club/lineup/positions/MenuTeamPosition.h"

#include "club/SharedControlSB.h"
#include "club/roster/team/LineUp.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuTeamPosition::Describe(TypeBuilder<MenuTeamPosition>& type) {
  using T = MenuTeamPosition;
  type.Base<MenuImmediatly>();
  type.Field<&T::posSlot>().Size(kPositionCount);
  type.Field<&T::dropSlot>().Size(kPositionCount);
  type.Fields<&T::standbyPrefab, &T::standbyList, &T::dropArea>();
  type.Methods<&T::PlayerToEntryList, &T::OnScrollUpdate>();
}

void MenuTeamPosition::Opening() {
  LineUpView::Opening();
  // Stays hidden until a field card is picked up, when OnDragStart shows it.
  dropArea->SetActive(false);
}

void MenuTeamPosition::UpdateUI() {
  const LineUp lineUp(OwnClub());
  for (int place = 0; place < kPositionCount; ++place) {
    const Ref<Player> player = lineUp.At(place);
    posSlot[place]->Init(player, place);
    // Cards move with the pointer while the drop slots stay put, so the slot tells the card where
    // it belongs.
    posSlot[place]->GetNode()->SetWorldPosition(dropSlot[place]->GetNode()->WorldPosition());
    dropSlot[place]->emptyMark->SetActive(!player);
  }
  standbyPlayer = SharedControlSB::MakeNoGameEnterList();
  standbyPrefab->FillList(standbyList, standbyPlayer);
}

void MenuTeamPosition::PlayerToEntryList(Ref<Player> player) {
  if (!SharedControlSB::PlayerToEntryList(player)) ToastRefusal("noPosSlot");
  CommitLineUp();
}

void MenuTeamPosition::OnDragStart(int index) {
  dropArea->SetActive(true);
  // The place still has its player during the drag, so the next UpdateUI hides this mark again
  // unless he has left.
  dropSlot.at(index)->emptyMark->SetActive(true);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
