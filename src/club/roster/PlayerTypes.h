/*
 * Defines the small enums that classify a player, and declares the Describe overloads that
 * register them for reflection. Several values serve as numbers elsewhere: positions and hobbies
 * index text tables.
 */
#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// TeamVal::defense[k] is position k + 1.
enum class PlayerPositionType { P, C, B1, B2, B3, SS, LF, CF, RF, DH };
// One more than DH, the last position, as they count from 0.
inline constexpr int kPositionCount = 10;

// Starts at 1 because GetCost multiplies by the value; from 0, N would be free.
enum class PlayerGradeType { N = 1, R, SR, SSR, UR };
enum class PlayerSexType { Male, Female };
enum class PlayerHandType { R, L };
enum class PlayerHobbyType { N, SM, MT, BI, YG, ST, DT, DIY, DC, BJ, BB, CM, JG, RS, BS, RC };
// The kinds of pitch: fastball, change-up, curve, sinker, rise ball, slider, screwball.
enum class PlayerSpecialist { None = 0, P_fa = 10, P_ch, P_cu, P_si, P_ri, P_sl, P_sc };
enum class PlayerStatsType { Cnd, Pow, Agi, Chm, Ctr };

void Describe(EnumBuilder<PlayerPositionType>& type);
void Describe(EnumBuilder<PlayerGradeType>& type);
void Describe(EnumBuilder<PlayerSexType>& type);
void Describe(EnumBuilder<PlayerHandType>& type);
void Describe(EnumBuilder<PlayerHobbyType>& type);
void Describe(EnumBuilder<PlayerSpecialist>& type);
void Describe(EnumBuilder<PlayerStatsType>& type);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
