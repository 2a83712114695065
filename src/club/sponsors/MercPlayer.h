#pragma once

#include "club/roster/PlayerTypes.h"
#include "core/model/ModelList.h"
#include "economy/Cost.h"
#include "people/looks/Appearance.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A ready-made player for hire. No rule reads this table.
class MercPlayer : public ModelList<MercPlayer> {
 public:
  static void Describe(TypeBuilder<MercPlayer>& type);

  std::string nameCode;
  PlayerGradeType grade{};
  PlayerPositionType pos{};
  PlayerSexType gender{};
  int cnd = 0, pow = 0, agi = 0, chm = 0, ctr = 0;
  Ref<Appearance> equipData;
  std::string exportPredictCode;
  Cost hireCost;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
