#pragma once

#include "screens/club/lineup/LineUpView.h"
#include "screens/club/lineup/UITeamEntrySlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Who is entered for matches, and who is on standby.
class MenuTeamEntry : public LineUpView<MenuTeamEntry> {
 public:
  static void Describe(TypeBuilder<MenuTeamEntry>& type);

  // Rebuilds the two working lists.
  void Init();
  void UpdateUI() override;
  // Each ignores a player who is not in the other list.
  void PlayerToEntryList(Ref<Player> player);
  void PlayerToStandbyList(Ref<Player> player);
  void OnScrollUpdate();

  Handle<UITeamEntrySlot> entryPrefab, standbyPrefab;
  UIElementList entryList, standbyList;

 private:
  PlayerList entryPlayer, standbyPlayer;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
