#pragma once

#include "club/roster/team/TeamVal.h"
#include "screens/cards/UIPlayerSlot.h"
#include "ui/lists/UIElementList.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A player in a list of the line-up screens. Its buttons send their messages to `activator`.
class UITeamEntrySlot : public UIPlayerSlot {
 public:
  static void Describe(TypeBuilder<UITeamEntrySlot>& type);

  // Fills `list` with a copy of this template for each player.
  void FillList(UIElementList& list, const PlayerList& players);

  void OnButtonEnter();
  void OnButtonExit();
  void OnButtonSelect();

  Handle<Node> activator;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
