/*
 * Turns the game's cost in condition and the dormitory's recovery into rounded figures for the
 * user. Condition is stored in tenths of a percent, hence the factor 0.1.
 */
#include "club/season/RestAdvice.h"

#include <cmath>

#include "club/SharedControlSB.h"
#include "club/tables/PrefSoftBall.h"
#include "town/PrefTycoon.h"
#include "town/effects/EffectOption.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

RestAdvice GetRestAdvice() {
  constexpr float kPercentPerPoint = 0.1f;
  const PrefTycoon& clock = *PrefTycoon::Instance;
  const House& dormitory = *House::Find("hLiving");
  // A house acts once every effectInterval ticks while the clock runs, from the day's start to its end.
  const float actionsPerDay = std::floor((clock.dayEndTick - clock.dayStartTick) / dormitory.effectInterval);
  const float perDay = dormitory.GetEffectMagnitude(EffectType::RecoveryCnd) * actionsPerDay;
  const auto cost = static_cast<float>(PrefSoftBall::Instance->gamePerDecreasesCond);
  // Recovery rounds down and days round up, so rest is not overstated. A cost of 150 and a
  // recovery of 45 a day show 15 percent, 4 percent and 4 days. Without recovery the days are 0,
  // which avoids dividing by zero.
  return {.gameCostPercent = static_cast<int>(std::lround(cost * kPercentPerPoint)),
          .dormitoryDayPercent = static_cast<int>(std::floor(perDay * kPercentPerPoint)),
          .daysAfterGame = perDay > 0 ? static_cast<int>(std::ceil(cost / perDay)) : 0,
          .townRestsBelowPercent =
              static_cast<int>(std::lround(SharedControlSB::Instance->GetActRequireCond() * kPercentPerPoint))};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
