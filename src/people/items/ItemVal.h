#pragma once

#include "core/events/Values.h"
#include "people/items/Item.h"
#include "town/effects/EffectOptionTable.h"

namespace VellPackage::Tycoon::Adoptor {

// A piece, or a stack of pieces, of one catalogue item. Values are told apart by identity, since uids can repeat.
class ItemVal : public Record {
 public:
  static constexpr int16_t kSameQuantity = -1;

  static void Describe(TypeBuilder<ItemVal>& type);

  static inline int lastUID = 0;
  static int MakeUID();

  // Exists, names an item and has a piece left.
  static bool IsValid(const Ref<ItemVal>& val);
  // Whether two values stack; their colours do not matter.
  static bool IsSame(const Ref<ItemVal>& p1, const Ref<ItemVal>& p2);
  // One piece in a colour drawn from its row's colour group.
  static Ref<ItemVal> MakeInRandomColor(const std::string& id);

  ItemVal() = default;
  ItemVal(std::string id, Color color, int16_t quantity = 1, float effectMultiplier = 1, float costMultiplier = 1);
  // A copy with a new uid.
  explicit ItemVal(const Ref<ItemVal>& val, int16_t quantity = kSameQuantity);

  const Item* Const() const;
  // The row's effects, multiplied, without the buffs.
  EffectOptionTable OptionTable() const;
  float GetMagnitude(EffectType type) const;
  std::string GetEffectString(int type) const;
  // A copy of one piece that keeps the uid.
  Ref<ItemVal> One() const;

  std::string itemID;
  int uid = 0;
  float effectMultiplier = 0, costMultiplier = 0;
  std::vector<EffectOption> buff;
  VellColor color;
  int16_t quantity = 0;

 private:
  mutable const Item* _const = nullptr;
};

}  // namespace VellPackage::Tycoon::Adoptor
