/*
 * Fills a list with copies of a template card and turns the card's buttons into messages. The
 * enter and exit buttons leave the line-up alone; they hand the player to `activator`, which has
 * to do the move.
 */
#include "screens/club/lineup/UITeamEntrySlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "screens/club/ClubScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UITeamEntrySlot::Describe(TypeBuilder<UITeamEntrySlot>& type) {
  using T = UITeamEntrySlot;
  type.Base<UIPlayerSlot>();
  type.Field<&T::activator>();
  type.Methods<&T::OnButtonEnter, &T::OnButtonExit, &T::OnButtonSelect>();
}

void UITeamEntrySlot::FillList(UIElementList& list, const PlayerList& players) {
  // `this` is the template, so this is called on a prefab, not on a card already in the list.
  list.UpdateList<UITeamEntrySlot>(this, std::ssize(players),
                                   [&](int i, Handle<UITeamEntrySlot> card) { card->Init(players[i], false); });
}

void UITeamEntrySlot::OnButtonEnter() {
  AdvanceTutorialIn("tutoRecruit.recruitEnter");
  // The method is named by string, so renaming it in a menu means changing it here too.
  activator->SendMessage("PlayerToEntryList", Handle<Object>(&*cha));
}

void UITeamEntrySlot::OnButtonExit() { activator->SendMessage("PlayerToStandbyList", Handle<Object>(&*cha)); }

void UITeamEntrySlot::OnButtonSelect() { OpenPlayerSummary(GetPlayer()); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
