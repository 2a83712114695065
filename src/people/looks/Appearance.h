#pragma once

#include "people/items/ItemVal.h"

namespace VellPackage::Tycoon::Adoptor {

// What a person looks like and wears. Each slot is empty or holds one piece that belongs to this look alone.
class Appearance : public Record {
 public:
  static constexpr int kMale = 0, kFemale = 1;

  static void Describe(TypeBuilder<Appearance>& type);

  Appearance() = default;
  // A random look in plain clothes.
  explicit Appearance(int gender);

  // Changes into new random plain clothes.
  void MakeDefaultApp();

  // The slot behind a character card's equipment box: helmet, bat, ball, glove, top, bottom and the two accessories,
  // then hair and shoe. Any other number is the uniform.
  Ref<ItemVal>& GetItemVal(int slotNumber);
  // The piece of that kind; of accessories only the first.
  Ref<ItemVal> GetItemVal(ItemType kind) const;
  float GetMagnitudeEffect(EffectType type) const;

  uint8_t genderType = kMale;
  // The id of an ItemFace.
  std::string face;
  VellColor skinColor;
  Ref<ItemVal> helmet, bat, ball, glove, top, bottom, uniform, hair, shoe, acc01, acc02;

 private:
  void Wear(const std::string& topId, const std::string& bottomId);
};

}  // namespace VellPackage::Tycoon::Adoptor
