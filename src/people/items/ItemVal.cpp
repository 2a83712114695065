/*
 * Implements a stack of one catalogue item: when it is valid, what it stacks with, how it is
 * copied and what its effects add up to. The catalogue row is looked up on first need and then
 * kept. Multipliers are applied when effects are asked for, so the row itself never changes.
 */
#include "people/items/ItemVal.h"

#include "engine/reflect/TypeBuilder.h"
#include "town/Uid.h"

namespace VellPackage::Tycoon::Adoptor {

void ItemVal::Describe(TypeBuilder<ItemVal>& type) {
  using T = ItemVal;
  type.Fields<&T::itemID, &T::uid, &T::effectMultiplier, &T::costMultiplier>();
  type.Field<&T::buff>().SavedAsArray();
  type.Fields<&T::color, &T::quantity>();
}

int ItemVal::MakeUID() { return NextUID(lastUID); }

bool ItemVal::IsValid(const Ref<ItemVal>& val) { return val && !val->itemID.empty() && val->quantity > 0; }

// Neither value may be null. The multipliers must be exactly equal, and the buffs must match in
// order as well as in content.
bool ItemVal::IsSame(const Ref<ItemVal>& p1, const Ref<ItemVal>& p2) {
  return p1->itemID == p2->itemID && p1->effectMultiplier == p2->effectMultiplier &&
         p1->costMultiplier == p2->costMultiplier && p1->buff == p2->buff;
}

Ref<ItemVal> ItemVal::MakeInRandomColor(const std::string& id) {
  return MakeRef<ItemVal>(id, Item::Get<ItemEquippable>(id)->colorValue.GetRandomColor());
}

ItemVal::ItemVal(std::string id, Color color, int16_t quantity, float effectMultiplier, float costMultiplier)
    : itemID(std::move(id)),
      uid(MakeUID()),
      effectMultiplier(effectMultiplier),
      costMultiplier(costMultiplier),
      color(color),
      quantity(quantity) {}

ItemVal::ItemVal(const Ref<ItemVal>& val, int16_t quantity)
    : ItemVal(val->itemID, val->color.Color(), quantity == kSameQuantity ? val->quantity : quantity,
              val->effectMultiplier, val->costMultiplier) {
  // The constructor above takes no buffs; without this line, a copy of a buffed piece would not
  // stack with its source.
  buff = val->buff;
}

const Item* ItemVal::Const() const {
  // itemID must not change after the first call, since the kept row would still be the old one.
  if (!_const) _const = Item::dict.at(itemID);
  return _const;
}

EffectOptionTable ItemVal::OptionTable() const { return EffectOptionTable(Const()->effect) * effectMultiplier; }

float ItemVal::GetMagnitude(EffectType type) const {
  const EffectOption* own = itemID.empty() ? nullptr : FindEffect(Const()->effect, type);
  // Buffs only strengthen an effect that the row itself has; without one the result is 0. With an
  // own magnitude of 4, a multiplier of 1.5 and a buff of 2, it is 6 + 2 = 8.
  if (!own) return 0;
  float buffs = 0;
  for (const EffectOption& option : buff) {
    if (option.type == type) buffs += option.magnitude;
  }
  return buffs + own->magnitude * effectMultiplier;
}

std::string ItemVal::GetEffectString(int type) const {
  return EffectOptionTable(Const()->effect).ToString(type, " ", EffectOption::kOwnMagnitude, 1);
}

Ref<ItemVal> ItemVal::One() const {
  const Ref<ItemVal> piece = MakeRef<ItemVal>(*this);
  piece->quantity = 1;
  return piece;
}

}  // namespace VellPackage::Tycoon::Adoptor
