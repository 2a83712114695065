#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/numbers/Random.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// -1 when absent.
template <class List, class Value>
int IndexIn(const List& list, const Value& value) {
  const auto found = std::find(std::begin(list), std::end(list), value);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return IndexIn(list, value) >= 0;
}

template <class T, class Predicate>
std::vector<T> Filtered(const std::vector<T>& list, Predicate keeps) {
  std::vector<T> kept;
  std::ranges::copy_if(list, std::back_inserter(kept), keeps);
  return kept;
}

// A uniformly drawn entry of a list that is not empty.
template <class T>
T DrawFrom(const std::vector<T>& list) {
  return list.at(engine::Random::Range(0, static_cast<int>(list.size())));
}

// The same, and the entry leaves the list.
template <class T>
T TakeRandom(std::vector<T>& list) {
  const int index = engine::Random::Range(0, static_cast<int>(list.size()));
  T taken = list.at(index);
  list.erase(list.begin() + index);
  return taken;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
