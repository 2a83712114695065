#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/Handle.h"
#include "engine/base/numbers/Math.h"

namespace engine {

// An argument or result of a call by name, a graph variable, or a saved member that holds a number of any kind.
// Enumerations travel as int; nodes, components, records and assets as Handle<Object>.
using Variant = std::variant<std::monostate, bool, int, int64_t, float, std::string, Vec2, Vec3, Color, Handle<Object>>;

// In the order of Variant's alternatives.
enum class VariantKind { None, Bool, Int, Long, Float, String, Vec2, Vec3, Color, Object };

inline VariantKind KindOf(const Variant& value) { return static_cast<VariantKind>(value.index()); }
const char* KindName(VariantKind kind);

}  // namespace engine
