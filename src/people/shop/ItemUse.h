#pragma once

#include "core/events/VellAction.h"
#include "people/Character.h"
// What the shop, the inventory and the hair salon have in common when they offer an item to a character.

namespace VellPackage::Tycoon::Adoptor {

// Raised after a character has put on or used up an item, which may have changed an ability.
inline VellAction<> OnItemUsed;

Cost PriceOf(const ItemVal& item);
// The name, and the effects as icons.
std::string DescribeItem(const ItemVal& item);
// "Equip", "Eat" and so on, in the player's language.
std::string UseCaption(ItemType kind);

bool SuitsGender(const ItemVal& item, const Character& cha);
// False when either is absent, and for goods that are used up.
bool WearsSameItem(const Ref<Character>& cha, const Ref<ItemVal>& item);

// Each answers true when the item is refused, and then has said why.
bool RefuseOtherGender(const ItemVal& item, const Character& cha);
bool RefuseNeedlessRecovery(const ItemVal& item, const Ref<Character>& cha);
bool RefuseLocked(const ItemVal& item);

// Has the selected character, if any, try the item on; without an item he wears his own again.
void TryOn(const Ref<ItemVal>& item);

}  // namespace VellPackage::Tycoon::Adoptor
