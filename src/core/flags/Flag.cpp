/*
 * Reads and writes named values in a store's plain vector, which Find searches from the front. A
 * missing entry and a default value mean the same, so SetFlag removes an entry instead of storing
 * a default.
 */
#include "core/flags/Flag.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

template <class Value>
void BasicFlagEntity<Value>::Describe(TypeBuilder<BasicFlagEntity>& type) {
  // Every value type other than int takes the second name, so a third type would need a name of
  // its own.
  type.FullName(std::is_same_v<Value, int> ? "VellPackage.FlagEntity" : "VellPackage.FlagStringEntity");
  type.template Fields<&BasicFlagEntity::key, &BasicFlagEntity::value>();
}

template <class Value>
Value BasicFlag<Value>::GetFlag(std::string_view flagName) const {
  const auto* entry = Find(flagName);
  return entry ? entry->value : Value();
}

template <class Value>
void BasicFlag<Value>::SetFlag(std::string_view flagName, Value value) {
  if (value == Value()) return RemoveFlag(flagName);
  if (auto* entry = Find(flagName)) {
    entry->value = std::move(value);
  } else if (_flag) {
    _flag->FlagArray().push_back({std::string(flagName), std::move(value)});
  }
}

template <class Value>
void BasicFlag<Value>::RemoveFlag(std::string_view flagName) {
  const auto* entry = Find(flagName);
  if (!entry) return;
  // An entry was found, so the store exists. The pointer's distance from data() is the index to
  // erase, and the other flags keep their order.
  auto& flags = _flag->FlagArray();
  flags.erase(flags.begin() + (entry - flags.data()));
}

// The pointer leads into the store's vector and holds only until a flag is added or removed.
template <class Value>
BasicFlagEntity<Value>* BasicFlag<Value>::Find(std::string_view flagName) const {
  if (!_flag) return nullptr;
  auto& flags = _flag->FlagArray();
  const auto found = std::ranges::find(flags, flagName, &BasicFlagEntity<Value>::key);
  return found == flags.end() ? nullptr : &*found;
}

template struct BasicFlagEntity<int>;
template struct BasicFlagEntity<std::string>;
template class BasicFlag<int>;
template class BasicFlag<std::string>;

}  // namespace VellPackage
