/*
 * Registers the names of the player enums with the reflection builder, one overload of Describe
 * for each enum. Each list repeats the enumerators of the header in their declared order and is
 * kept by hand, so a change there has to be made here too.
 */
#include "club/roster/PlayerTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void Describe(EnumBuilder<PlayerPositionType>& type) {
  using enum PlayerPositionType;
  type.Values<P, C, B1, B2, B3, SS, LF, CF, RF, DH>();
}

void Describe(EnumBuilder<PlayerGradeType>& type) {
  using enum PlayerGradeType;
  type.Values<N, R, SR, SSR, UR>();
}

void Describe(EnumBuilder<PlayerSexType>& type) { type.Values<PlayerSexType::Male, PlayerSexType::Female>(); }

void Describe(EnumBuilder<PlayerHandType>& type) { type.Values<PlayerHandType::R, PlayerHandType::L>(); }

void Describe(EnumBuilder<PlayerHobbyType>& type) {
  using enum PlayerHobbyType;
  type.Values<N, SM, MT, BI, YG, ST, DT, DIY, DC, BJ, BB, CM, JG, RS, BS, RC>();
}

void Describe(EnumBuilder<PlayerSpecialist>& type) {
  using enum PlayerSpecialist;
  // P_sc is registered although neither GetRandomSpec nor PitchName handles it.
  type.Values<None, P_fa, P_ch, P_cu, P_si, P_ri, P_sl, P_sc>();
}

void Describe(EnumBuilder<PlayerStatsType>& type) {
  using enum PlayerStatsType;
  type.Values<Cnd, Pow, Agi, Chm, Ctr>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
