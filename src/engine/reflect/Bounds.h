#pragma once

#include <optional>
#include <string>

#include "engine/reflect/TypeInfo.h"

// The check of a saved record against the bounds that its type declares with each member (FieldOptions::Range,
// Length and Within). A member added later is bounded where it is declared.
namespace engine {

// A member outside its bounds: "TeamVal.pitcher", and what it must be, "a player of the club".
struct Breach {
  std::string member;
  std::string what;
};

// Walks the saved members of the value as a save writes them, each record once: every floating-point number must be
// finite, every enumeration one of its values, and every member within the bounds of its declaration. Answers the
// first that is not. Records that are missing are passed over: whether one may be is the owner's own rule.
std::optional<Breach> FindBreach(const TypeInfo& type, const void* value);

template <class T>
std::optional<Breach> FindBreach(const T& value) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return FindBreach(TypeOf(value), AddressOf(value));
  } else {
    return FindBreach(TypeOf<T>(), AddressOf(value));
  }
}

// The number that a plain value holds: a bool, an integer, a floating-point number or an enumeration's value.
std::optional<double> NumberIn(const TypeInfo& type, const void* value);

}  // namespace engine
