#pragma once

#include "core/Prelude.h"
#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

enum class Achievement { Fans, Buildings, RegularWins, FriendlyWins, PlayoffWins };
enum class Leaderboard { Fans, MatchScore };

// What the career reports to the platform's game services, which know the ids.
struct Milestones {
  static inline VellAction<Achievement> OnAchievement;
  static inline VellAction<Leaderboard, int64_t> OnScore;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
