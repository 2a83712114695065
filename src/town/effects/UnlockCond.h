#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon {

enum class UnlockCondType { None, BuildHouse, WinCount, PlayerNum, PlayCount, PlayTime, HouseGrade, LeagueNum };
void Describe(EnumBuilder<UnlockCondType>& type);

// What must hold before a catalogue row can be had. SharedControl judges it.
struct UnlockCond {
  UnlockCondType type = UnlockCondType::None;
  // A house id for BuildHouse, a house family for HouseGrade.
  std::string strValue;
  int intValue = 0;

  static void Describe(TypeBuilder<UnlockCond>& type);

  std::string ToString() const;
};

}  // namespace VellPackage::Tycoon
