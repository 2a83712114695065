#pragma once

#include "club/match/GameType.h"

// What a season's game days hold. They count from 0.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class League;

// Regular, SemiFinal or Final.
GameType GameTypeOfDay(const League& league, int day);
// Every third league game pays gems, whatever its result.
bool PaysGemsOnDay(const League& league, int day);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
