#pragma once

#include "screens/cards/UIPlayerSlot.h"
#include "screens/club/lineup/DraggedCard.h"
#include "ui/widgets/ImageSelect.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuTeamOffenceSeq;

// A batter's card. One that is dropped on it takes its place in the order.
class UITeamOffenceSeqSlot : public UIPlayerSlot, public DraggedCard, public IDropHandler {
 public:
  static void Describe(TypeBuilder<UITeamOffenceSeqSlot>& type);
  // A format for the rate, with a face that judges it.
  static std::string GetHitRateString(int rate);

  // Without a player the card is hidden.
  void InitBatter(Ref<Player> batter, int index);
  void UpdateUI() override;
  void OnButtonSelect();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { EndDrag(); }
  void OnDrop(const PointerEvent& event) override;

  Handle<MenuTeamOffenceSeq> menu;
  ImageSelect stateImg;  // How well he suits the place.
  Handle<Label> hitRateText;
  Handle<Node> statGroup;
  int seqIndex = 0;

 protected:
  void OnDisabled() override;

 private:
  void Update() override;
  void EndDrag();

  Ref<Player> player;
};

// A place in the batting order, below its card. A batter from further up who is dropped on it bats last.
class UITeamOffenceSeqDropSlot : public Component, public IDropHandler {
 public:
  static void Describe(TypeBuilder<UITeamOffenceSeqDropSlot>& type);

  void OnDrop(const PointerEvent& event) override;

  int seqIndex = 0;
  Handle<Node> emptyMark;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
