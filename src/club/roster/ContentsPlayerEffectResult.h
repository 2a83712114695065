#pragma once

#include <string>

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What an effect changed on one of the user's players.
struct ContentsPlayerEffectResult {
  // Each change that is not zero, as its icon and a signed number.
  std::string GetString(bool includeCondition) const;
  std::string GetConditionEmoticon() const;

  int uid = 0;
  int cond = 0;
  int powExp = 0, ctrExp = 0, agiExp = 0, chmExp = 0;
  int pow = 0, ctr = 0, agi = 0, chm = 0;
  int fan = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
