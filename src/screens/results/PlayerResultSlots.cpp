#include "screens/results/PlayerResultSlots.h"

#include <set>

#include "club/career/UserData.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/cards/Ability.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/cards/UIStatUpSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIMatchPlayerRatingSlot::Describe(TypeBuilder<UIMatchPlayerRatingSlot>& type) {
  type.Base<Component>();
  type.Fields<&UIMatchPlayerRatingSlot::slot, &UIMatchPlayerRatingSlot::likeText>();
}

void UIMatchPlayerRatingSlot::Init(const Ref<Player>& player, int likes, int dislikes) {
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
  EffectOption gain = table.GetEffectOptionOf(0);
  gain.magnitude = std::round(gain.magnitude);
  slot->Init(player, false);
  statSlot->Init(player, gain);
  statSlot->SetActive(gain.magnitude > 0);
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
  std::set<const Ability*> shown;
  for (const Handle<UIStatUpSlot> line : statUpSlot) {
    const EffectOption change = table.GetEffectStatOptionOf(index++);
    const Ability* ability = Ability::RaisedBy(change.type);
    // An ability that rose is listed twice, for its experience and for its level.
    line->SetActive(ability && shown.insert(ability).second);
    line->Init(player, change);
  }
}

void UINotEnoughPlayerSlot::Describe(TypeBuilder<UINotEnoughPlayerSlot>& type) {
  type.Base<Component>();
  type.Fields<&UINotEnoughPlayerSlot::slot, &UINotEnoughPlayerSlot::stateTab>();
}

void UINotEnoughPlayerSlot::Init(const Ref<Player>& player) {
  stateTab.Select(player ? 0 : 1);
  if (player) slot->Init(player, false);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
