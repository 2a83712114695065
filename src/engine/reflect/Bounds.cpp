/*
 * Checks a value against the bounds declared with its members and keeps the first breach. The base
 * walk hands over members and plain values: members are tested against their declared bounds,
 * plain values for being finite or a named enumeration value. A breach stops the walk, and
 * FindBreach returns it.
 */
#include "engine/reflect/Bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/reflect/SavedWalk.h"

namespace engine {
namespace {

std::string RangeText(const FieldBounds& bounds) { return Format("from {0} to {1}", bounds.least, bounds.most); }

// An enumeration described without values accepts any number.
bool IsNamedValue(const TypeInfo& type, int value) {
  return type.values.empty() || std::ranges::find(type.values, value, &EnumValue::value) != type.values.end();
}

class BoundsWalk : public SavedWalk {
 public:
  std::optional<Breach> breach;

 private:
  void Fail(const std::string& member, std::string what) {
    breach = Breach{member, std::move(what)};
    Stop();
  }

  void OnMember(const FieldInfo& field, void* owner, void* member, const std::string& name) override {
    if (field.bounds.IsSet()) Bounded(field, owner, member, name);
  }

  void OnPlain(const TypeInfo& type, void* value, const std::string& name) override {
    const bool isFloat = type.kind == TypeKind::Float || type.kind == TypeKind::Double;
    if (isFloat && !std::isfinite(*NumberIn(type, value))) return Fail(name, "a finite number");
    if (type.kind == TypeKind::Enum && !IsNamedValue(type, type.access.getInt(value))) {
      Fail(name, "one of the values of " + type.name);
    }
  }

  // The member's own bounds: its length, then its value or each item's.
  void Bounded(const FieldInfo& field, const void* owner, void* member, const std::string& name) {
    const FieldBounds& bounds = field.bounds;
    const TypeInfo* type = &field.type();
    void* value = member;
    // A record held by a Ref is unwrapped, so that the bounds apply to what it holds. A Ref to a
    // Class object stays as it is, and `within` then gets the Ref itself.
    if (type->kind == TypeKind::Ref && type->element().kind != TypeKind::Class) {
      value = type->access.getShared(member).get();
      // An empty Ref has nothing to measure and passes.
      if (!value) return;
      type = &type->element();
    }
    if (type->kind != TypeKind::List && type->kind != TypeKind::Map) return Item(bounds, owner, *type, value, name);
    const size_t size = type->access.size(value);
    // The upper length is a function, asked at each check; without one there is no upper limit,
    // and the message names only the lower one.
    const size_t longest = bounds.longest ? bounds.longest() : SIZE_MAX;
    if (size < bounds.shortest || size > longest) {
      return Fail(name, longest == SIZE_MAX ? Format("at least {0} long", bounds.shortest)
                                            : Format("from {0} to {1} long", bounds.shortest, longest));
    }
    // Stop() is a matter for the walk and not for this loop, so the breach is tested here as well;
    // otherwise a later bad item would replace the first one. For a map the values are checked,
    // not the keys.
    for (size_t i = 0; i < size && !breach; ++i)
      Item(bounds, owner, type->element(), type->access.item(value, i), name);
  }

  void Item(const FieldBounds& bounds, const void* owner, const TypeInfo& type, const void* value,
            const std::string& name) {
    std::optional<double> number = NumberIn(type, value);
    // A text is bounded by its size in bytes, so a character that takes two bytes in UTF-8 counts
    // as two.
    if (type.kind == TypeKind::String) number = static_cast<double>(static_cast<const std::string*>(value)->size());
    // Written as a negated "inside", so that NaN, for which every comparison is false, counts as
    // outside.
    if (number && !(*number >= bounds.least && *number <= bounds.most)) {
      return Fail(name, (type.kind == TypeKind::String ? "a text of " : "") + RangeText(bounds) +
                            (type.kind == TypeKind::String ? " bytes" : ""));
    }
    // Reached only when the range holds, so `within` may rely on a number or text length inside
    // it. It also gets the owner, so a rule can compare the value with other members.
    if (bounds.within && !bounds.within(owner, value)) Fail(name, std::string(bounds.what));
  }
};

}  // namespace

std::optional<double> NumberIn(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case TypeKind::Bool: return *static_cast<const bool*>(value);
    case TypeKind::Byte: return *static_cast<const uint8_t*>(value);
    case TypeKind::Short: return *static_cast<const int16_t*>(value);
    case TypeKind::Int: return *static_cast<const int*>(value);
    // A double holds integers exactly up to 2^53; a larger one may be rounded before it is
    // compared.
    case TypeKind::Long: return static_cast<double>(*static_cast<const int64_t*>(value));
    case TypeKind::Float: return *static_cast<const float*>(value);
    case TypeKind::Double: return *static_cast<const double*>(value);
    case TypeKind::Enum: return type.access.getInt(value);
    default: return std::nullopt;
  }
}

std::optional<Breach> FindBreach(const TypeInfo& type, const void* value) {
  BoundsWalk walk;
  // The walk takes a mutable pointer, but the hooks above only read through it.
  walk.Walk(type, const_cast<void*>(value));
  return walk.breach;
}

}  // namespace engine
