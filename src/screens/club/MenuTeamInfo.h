#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The pages at which the club screens stand; they are kept from visit to visit. Each Branch method sends the game flow
// the event of the current page.
class MenuTeamInfo {
 public:
  enum HubPage { kRank, kLineUp, kRecruit, kHallOfFame };
  enum LineUpPage { kEntry, kDefense, kBattingOrder };
  enum RecruitPage { kNewPlayers, kFreeAgents };

  static void Describe(TypeBuilder<MenuTeamInfo>& type);

  static void BranchDetailMode();
  static void BranchPositionState();
  static void BranchRecruitState();

  static inline int detailState = kLineUp;
  static inline int positionState = kDefense;
  static inline int recruitState = kNewPlayers;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
