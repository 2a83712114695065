#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

enum class GameType { Regular, Friendly, Sudden, SemiFinal, Final };
void Describe(EnumBuilder<GameType>& type);

constexpr bool IsPlayoff(GameType type) { return type == GameType::SemiFinal || type == GameType::Final; }
// Such a match is no game day of the season.
constexpr bool IsEventMatch(GameType type) { return type == GameType::Friendly || type == GameType::Sudden; }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
