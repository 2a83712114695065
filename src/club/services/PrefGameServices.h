#pragma once

#include "club/career/Milestones.h"
#include "core/settings/Pref.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The ids and addresses by which the platform knows the game.
class PrefGameServices : public Pref<PrefGameServices> {
 public:
  static void Describe(TypeBuilder<PrefGameServices>& type);

  const std::string& IdOf(Achievement achievement) const { return achievementIds.at(static_cast<size_t>(achievement)); }
  const std::string& IdOf(Leaderboard board) const { return leaderboardIds.at(static_cast<size_t>(board)); }

  // In the order of their enumerations.
  std::vector<std::string> achievementIds, leaderboardIds;
  std::string moreGamesAddress;  // The maker's store page; may be empty.
  // Where the developers' test buttons report a score and unlock an achievement.
  std::string trialLeaderboardId, trialAchievementId;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
