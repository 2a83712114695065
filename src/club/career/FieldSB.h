#pragma once

#include "town/field/Field.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The club's town: which houses it starts with, what each kind holds, and which may be pulled down.
class FieldSB : public Field {
 public:
  void MakeDefaultData(FieldSize size) override;
  void InitHouseInfo(const Ref<HouseVal>& houseVal) override;
  void UpgradeHouseInfo(const Ref<HouseVal>& houseVal) override;
  bool IsRemovableHouse(const Ref<HouseVal>& houseVal) const override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
