/*
 * Stocks a beauty shop with five cuts of each hair style, in its row's default colour and in the
 * order that SharedControlAD::MakeHairShopList gives, unlocked styles first.
 */
#include "people/items/HouseBeautyInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "people/SharedControlAD.h"

namespace VellPackage::Tycoon::Adoptor {

void HouseBeautyInfo::Describe(TypeBuilder<HouseBeautyInfo>& type) { type.Field<&HouseBeautyInfo::hairs>(); }

HouseBeautyInfo::HouseBeautyInfo(const Ref<HouseVal>& houseVal) {
  constexpr int16_t kCutsPerStyle = 5;
  for (const std::string& id : SharedControlAD::MakeHairShopList(houseVal))
    hairs.push_back(MakeRef<ItemVal>(id, Item::Get<ItemHair>(id)->colorValue.defaultColor, kCutsPerStyle));
}

}  // namespace VellPackage::Tycoon::Adoptor
