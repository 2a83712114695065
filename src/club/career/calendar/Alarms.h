#pragma once

#include <array>

#include "town/effects/EffectOption.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

inline constexpr std::array kExperienceEffects{EffectType::UpPowExp, EffectType::UpCtrExp, EffectType::UpAgiExp,
                                               EffectType::UpChmExp};

// Each holds while the town or the club lacks something that the player could get now.
bool LacksGiftShop();
bool LacksSponsor();
bool LacksHouseOf(EffectType effect);

// Sets the career's alarm flags and their count from how the club stands, and tells the town screen.
void UpdateAlarms();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
