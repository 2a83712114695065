/*
 * Shows the match players and those on standby as two lists and moves players between them. A move
 * changes the shared line-up and then commits it; UpdateUI makes both lists anew from that
 * line-up.
 */
#include "screens/club/lineup/MenuTeamEntry.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuTeamEntry::Describe(TypeBuilder<MenuTeamEntry>& type) {
  using T = MenuTeamEntry;
  type.Base<MenuImmediatly>();
  type.Fields<&T::entryPrefab, &T::standbyPrefab, &T::entryList, &T::standbyList>();
  type.Methods<&T::Init, &T::PlayerToEntryList, &T::PlayerToStandbyList, &T::OnScrollUpdate>();
}

void MenuTeamEntry::Init() { SharedControlSB::MakeMatchPlayerList(entryPlayer, standbyPlayer); }

void MenuTeamEntry::UpdateUI() {
  // Comes before the filling, and also renews the lists that the two moves below check against.
  Init();
  entryPrefab->FillList(entryList, entryPlayer);
  standbyPrefab->FillList(standbyList, standbyPlayer);
}

void MenuTeamEntry::PlayerToEntryList(Ref<Player> player) {
  // A player who is not on standby, such as one dropped on his own list, is left alone.
  if (!Holds(standbyPlayer, player)) return;
  SharedControlSB::PlayerToEntryList(player);
  CommitLineUp();
}

void MenuTeamEntry::PlayerToStandbyList(Ref<Player> player) {
  if (!Holds(entryPlayer, player)) return;
  SharedControlSB::PlayerToStandbyList(player);
  CommitLineUp();
}

void MenuTeamEntry::OnScrollUpdate() {
  entryList.HideOffScreenUI();
  standbyList.HideOffScreenUI();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
