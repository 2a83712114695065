/*
 * Pairs each batting turn's card with the drop slot at the same index. Picking up a card shows the
 * empty mark of its turn, which the next UpdateUI sets again from the club.
 */
#pragma once

#include "screens/club/lineup/LineUpView.h"
#include "screens/club/lineup/order/UITeamOffenceSeqSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The batting order.
class MenuTeamOffenceSeq : public LineUpView<MenuTeamOffenceSeq> {
 public:
  static void Describe(TypeBuilder<MenuTeamOffenceSeq>& type);

  void UpdateUI() override;
  void OnDragStart(int index) { dropSlots.at(index)->emptyMark->SetActive(true); }

  std::vector<Handle<UITeamOffenceSeqSlot>> seqSlots;
  std::vector<Handle<UITeamOffenceSeqDropSlot>> dropSlots;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
