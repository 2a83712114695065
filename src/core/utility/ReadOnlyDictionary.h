/*
 * Wraps a pointer to a map that stays with its owner and forwards reads to it, so the owner's
 * changes show at once. The calls that would change a dictionary exist, but end in one function
 * that throws. Keys, Values and CopyTo copy entries out in the order in which the map iterates.
 */
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VellPackage {

// A view that follows its owner's map and refuses every change. The map must outlive the view.
template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

  bool IsReadOnly() const { return true; }
  int Count() const { return static_cast<int>(_dictionary->size()); }
  bool ContainsKey(const TKey& key) const { return _dictionary->contains(key); }
  // The key is checked first, because indexing a missing key throws.
  bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }
  const TValue& operator[](const TKey& key) const { return _dictionary->at(key); }
  auto begin() const { return _dictionary->begin(); }
  auto end() const { return _dictionary->end(); }

  // A miss overwrites `value` with a default one, so earlier contents do not survive.
  bool TryGetValue(const TKey& key, TValue& value) const {
    const bool found = ContainsKey(key);
    value = found ? (*this)[key] : TValue();
    return found;
  }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& [key, value] : *this) keys.push_back(key);
    return keys;
  }

  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& [key, value] : *this) values.push_back(value);
    return values;
  }

  void CopyTo(std::vector<Pair>& array, int arrayIndex) const {
    // The array must already be large enough: three entries from index 2 need a size of 5.
    // Otherwise at() throws after the entries that fit were written.
    for (const auto& pair : *this) array.at(arrayIndex++) = pair;
  }

  void Add(const TKey&, const TValue&) { Refuse(); }
  void Set(const TKey&, const TValue&) { Refuse(); }
  bool Remove(const TKey&) { Refuse(); }
  void Clear() { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

  const Map* _dictionary;
};

}  // namespace VellPackage
