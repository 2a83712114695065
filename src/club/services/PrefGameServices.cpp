/*
 * Describes the settings that map achievements and leaderboards to platform ids.
 */
#include "club/services/PrefGameServices.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void PrefGameServices::Describe(TypeBuilder<PrefGameServices>& type) {
  using T = PrefGameServices;
  type.Base<PrefBase>();
  // The size comes from the last value, so one added after PlayoffWins must replace it here.
  type.Field<&T::achievementIds>().Size(static_cast<int>(Achievement::PlayoffWins) + 1);
  type.Field<&T::leaderboardIds>().Size(static_cast<int>(Leaderboard::MatchScore) + 1);
  type.Fields<&T::moreGamesAddress, &T::trialLeaderboardId, &T::trialAchievementId>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
