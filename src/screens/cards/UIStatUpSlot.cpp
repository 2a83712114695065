/*
 * Shows one ability's level, the gain it has just received and its experience bar. The static
 * helpers look the ability up by effect type and can be used without a slot; Init combines them
 * for its widgets.
 */
#include "screens/cards/UIStatUpSlot.h"

#include "engine/base/Format.h"
#include "engine/base/numbers/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/cards/Ability.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIStatUpSlot::Describe(TypeBuilder<UIStatUpSlot>& type) {
  type.Base<Component>();
  type.Fields<&UIStatUpSlot::tStatUp, &UIStatUpSlot::expAnchor, &UIStatUpSlot::expGauge>();
}

int UIStatUpSlot::GetLevel(const Ref<Player>& player, EffectOption option) {
  const Ability* ability = Ability::RaisedBy(option.type);
  return ability ? ability->LevelOf(*player->stats) : -1;
}

float UIStatUpSlot::GetExp(const Ref<Player>& player, EffectOption option) {
  const Ability* ability = Ability::RaisedBy(option.type);
  // The member pointer is applied last: this reads the field that ability->exp selects from the
  // player's stats.
  return ability ? *player->stats.*ability->exp : -1;
}

std::string UIStatUpSlot::ToEmoticonAndStat(const Ref<Player>& player, EffectType type) {
  const Ability* ability = Ability::RaisedBy(type);
  if (!ability) return "";
  // Power alone has a space between icon and level.
  const bool isPower = ability->levelEffect == EffectType::UpPow;
  return Format(isPower ? "{0} {1}" : "{0}{1}", ability->icon, ability->LevelOf(*player->stats));
}

void UIStatUpSlot::Init(const Ref<Player>& player, EffectOption option) {
  expAnchor->SetActive(true);
  ShowExp(*expGauge, GetExp(player, option));
  // Gains are summed in float, so 30.6 may arrive as 30.60001: the line shows hundredths at most.
  constexpr float kHundredths = 100;
  // A magnitude of 30.60001 becomes 3060.001, is rounded to 3060 and shows as 30.6.
  const float gain = RoundHalfToEven(option.magnitude * kHundredths) / kHundredths;
  const std::string level = ToEmoticonAndStat(player, option.type);
  // Without a positive gain the level stands alone, so a loss is not shown.
  tStatUp->SetText(option.magnitude > 0 ? Format("{0}(+{1})", level, gain) : level);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
