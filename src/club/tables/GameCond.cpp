/*
 * Registers the fields of a match's stakes and of a match offer, which nests those stakes under
 * cond.
 */
#include "club/tables/GameCond.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void GameCond::Describe(TypeBuilder<GameCond>& type) { type.Fields<&GameCond::winReward, &GameCond::losePanalty>(); }

void GameWithTeamCond::Describe(TypeBuilder<GameWithTeamCond>& type) {
  type.Fields<&GameWithTeamCond::teamID, &GameWithTeamCond::cond>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
