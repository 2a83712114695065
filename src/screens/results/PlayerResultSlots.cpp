/*
 * Fills the cards that pair a player with what he won, gained or changed. The Init methods pass
 * the player to a UIPlayerSlot and set the rest from their arguments. No state is kept beyond the
 * widgets, so a card can be filled again for someone else.
 */
#include "screens/results/PlayerResultSlots.h"

#include "club/career/UserData.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/cards/UIStatUpSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIMatchPlayerRatingSlot::Describe(TypeBuilder<UIMatchPlayerRatingSlot>& type) {
  type.Base<Component>();
  type.Fields<&UIMatchPlayerRatingSlot::slot, &UIMatchPlayerRatingSlot::likeText>();
}

void UIMatchPlayerRatingSlot::Init(const Ref<Player>& player, int likes, int dislikes) {
  // Just the greater number is shown, not the difference: 3 likes and 5 dislikes give down 5. A
  // tie shows the likes.
  slot->Init(player, false);
  likeText->SetText(likes < dislikes ? Format("<sprite=\"points\" name=down>{0} ", dislikes)
                                     : Format("<sprite=\"points\" name=up>{0}", likes));
}

void UIMatchPlayerStatUpSlot::Describe(TypeBuilder<UIMatchPlayerStatUpSlot>& type) {
  using T = UIMatchPlayerStatUpSlot;
  type.Base<Component>();
  type.Fields<&T::slot, &T::statSlot, &T::statUpText>();
}

void UIMatchPlayerStatUpSlot::Init(const Ref<Player>& player, const EffectOptionTable& table) {
  const EffectOption gain = table.GetEffectOptionOf(0);
  slot->Init(player, false);
  statSlot->Init(player, gain);
  // The text is switched on when there is no gain above 0; statSlot is filled either way.
  statUpText->SetActive(gain.magnitude <= 0);
}

void UIPlayerResultSlot::Describe(TypeBuilder<UIPlayerResultSlot>& type) {
  type.Base<Component>();
  type.Fields<&UIPlayerResultSlot::slot, &UIPlayerResultSlot::statUpSlot>();
}

void UIPlayerResultSlot::Init(int uid, const EffectOptionTable& table) {
  const Ref<Player> player = UserData::Instance->MyTeam()->GetPlayerFromUID(uid);
  slot->Init(player, false);
  int index = 0;
  // The lines take the table's options in order from 0, and an option beyond the last line isn't
  // shown.
  for (const Handle<UIStatUpSlot> line : statUpSlot) {
    line->SetActive(true);
    line->Init(player, table.GetEffectStatOptionOf(index++));
  }
}

void UINotEnoughPlayerSlot::Describe(TypeBuilder<UINotEnoughPlayerSlot>& type) {
  type.Base<Component>();
  type.Fields<&UINotEnoughPlayerSlot::slot, &UINotEnoughPlayerSlot::stateTab>();
}

void UINotEnoughPlayerSlot::Init(const Ref<Player>& player) {
  stateTab.Select(player ? 0 : 1);
  // An empty place is passed as null; the card is then left as it was.
  if (player) slot->Init(player, false);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
