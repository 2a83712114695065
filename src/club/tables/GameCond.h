#pragma once

#include "core/Prelude.h"
#include "economy/Reward.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The stakes of a match. The rewards belong to the settings: copy one before changing it.
struct GameCond {
  static void Describe(TypeBuilder<GameCond>& type);

  Ref<Reward> winReward;
  Ref<Reward> losePanalty;
};

// The offer of a match against one club.
struct GameWithTeamCond {
  static void Describe(TypeBuilder<GameWithTeamCond>& type);

  bool IsValidate() const { return !teamID.empty(); }

  std::string teamID;
  GameCond cond;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
