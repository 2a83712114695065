#pragma once

#include "people/items/ItemVal.h"
#include "town/field/HouseVal.h"

namespace VellPackage::Tycoon::Adoptor {

// The contents of a beauty shop: the hair styles it can still give today.
class HouseBeautyInfo : public Record {
 public:
  static void Describe(TypeBuilder<HouseBeautyInfo>& type);

  explicit HouseBeautyInfo(Blank) {}
  // A full day's stock.
  explicit HouseBeautyInfo(const Ref<HouseVal>& houseVal);

  ItemList hairs;
};

}  // namespace VellPackage::Tycoon::Adoptor
