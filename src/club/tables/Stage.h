#pragma once

#include "core/model/ModelList.h"
#include "town/field/HousePos.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A league level; row n is stage n.
class Stage : public ModelList<Stage> {
 public:
  static void Describe(TypeBuilder<Stage>& type);

  // Stages beyond the table use its last row.
  static const Stage* GetStage(int stageNum);
  // "Super City League" for 7; from 20 on the round follows: "Legend Village League 3" for 21.
  static std::string GetLeagueName(int num);

  int teamSize = 0;
  FieldSize defaultFieldSize;
  int sponsorLimits = 0;
  int regularGameSize = 0;  // Game days of a season, the play-offs included.
  int playOffSize = 0;
  int giftShopSize = 0;  // 0 is no limit.
  int winRewardGem = 0;

 private:
  void CheckRow() const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
