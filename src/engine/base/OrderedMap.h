/*
 * Keeps key and value pairs in a vector and finds them by comparing keys in order. The look-ups
 * all rest on the const Find, and Set is the method that adds entries. Pointers and references
 * into the map hold only until an entry is added or removed, since the vector may move its
 * contents.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/Fault.h"

namespace engine {

// A small map that is walked in insertion order. Look-ups are linear and never create an entry.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Repeated keys in the list are all kept: Find answers with the first, and Remove erases every
  // one.
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Null when absent.
  const Value* Find(const Key& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  // The cast only takes back the const that as_const added.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  Value GetOr(const Key& key, Value fallback = Value()) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  const Value& at(const Key& key) const {
    const Value* value = Find(key);
    if (!value) Fail("no such key in a map");
    return *value;
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  bool contains(const Key& key) const { return Find(key) != nullptr; }

  // Replaces the key's value in its place, or appends it.
  Value& Set(const Key& key, Value value) {
    if (Value* old = Find(key)) return *old = std::move(value);
    return entries_.emplace_back(key, std::move(value)).second;
  }
  // Takes the key by value, because a reference to a key inside the map would change while the
  // erasing shifts entries.
  bool Remove(Key key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
