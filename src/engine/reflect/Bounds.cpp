#include "engine/reflect/Bounds.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Format.h"

namespace engine {
namespace {

std::string RangeText(const FieldBounds& bounds) { return Format("from {0} to {1}", bounds.least, bounds.most); }

bool IsNamedValue(const TypeInfo& type, int value) {
  return type.values.empty() || std::ranges::find(type.values, value, &EnumValue::value) != type.values.end();
}

class BoundsWalk {
 public:
  std::optional<Breach> breach;

  void Fields(const TypeInfo& type, void* value, const std::string& owner) {
    for (const FieldInfo& field : type.fields) {
      if (breach) return;
      if (!field.saved) continue;
      const std::string name = owner + "." + std::string(field.name);
      void* member = field.access(value);
      if (field.bounds.IsSet()) Bounded(field, value, member, name);
      if (!breach) Value(field.type(), member, name);
    }
  }

 private:
  void Fail(const std::string& member, std::string what) { breach = Breach{member, std::move(what)}; }

  void Value(const TypeInfo& type, void* value, const std::string& name) {
    switch (type.kind) {
      case TypeKind::Float:
      case TypeKind::Double:
        if (!std::isfinite(*NumberIn(type, value))) Fail(name, "a finite number");
        return;
      case TypeKind::Enum:
        if (!IsNamedValue(type, type.access.getInt(value))) Fail(name, "one of the values of " + type.name);
        return;
      case TypeKind::Ref: return Referent(type, value, name);
      case TypeKind::Struct:
      case TypeKind::Class: return Fields(type, value, name);
      case TypeKind::List:
      case TypeKind::Optional:
      case TypeKind::Map: return Items(type, value, name);
      default: return;
    }
  }

  // A record is named anew by its class; a shared list or map keeps the name of its member.
  void Referent(const TypeInfo& type, void* value, const std::string& name) {
    void* referent = type.access.getShared(value).get();
    if (!referent || !seen_.insert(referent).second) return;
    const TypeInfo& element = type.element();
    if (element.kind != TypeKind::Class) return Value(element, referent, name);
    const TypeInfo& actual = TypeOf(*static_cast<Object*>(referent));
    Fields(actual, referent, actual.name);
  }

  void Items(const TypeInfo& type, void* value, const std::string& name) {
    const ValueAccess& access = type.access;
    for (size_t i = 0; i < access.size(value) && !breach; ++i) {
      if (type.kind == TypeKind::Map) Value(type.key(), access.key(value, i), name + ".key");
      if (!breach) Value(type.element(), access.item(value, i), name);
    }
  }

  // The member's own bounds: its length, then its value or each item's.
  void Bounded(const FieldInfo& field, const void* owner, void* member, const std::string& name) {
    const FieldBounds& bounds = field.bounds;
    const TypeInfo* type = &field.type();
    void* value = member;
    if (type->kind == TypeKind::Ref && type->element().kind != TypeKind::Class) {
      value = type->access.getShared(member).get();
      if (!value) return;
      type = &type->element();
    }
    if (type->kind != TypeKind::List && type->kind != TypeKind::Map) return Item(bounds, owner, *type, value, name);
    const size_t size = type->access.size(value);
    const size_t longest = bounds.longest ? bounds.longest() : SIZE_MAX;
    if (size < bounds.shortest || size > longest) {
      return Fail(name, longest == SIZE_MAX ? Format("at least {0} long", bounds.shortest)
                                            : Format("from {0} to {1} long", bounds.shortest, longest));
    }
    for (size_t i = 0; i < size && !breach; ++i)
      Item(bounds, owner, type->element(), type->access.item(value, i), name);
  }

  void Item(const FieldBounds& bounds, const void* owner, const TypeInfo& type, const void* value,
            const std::string& name) {
    std::optional<double> number = NumberIn(type, value);
    if (type.kind == TypeKind::String) number = static_cast<double>(static_cast<const std::string*>(value)->size());
    if (number && !(*number >= bounds.least && *number <= bounds.most)) {
      return Fail(name, (type.kind == TypeKind::String ? "a text of " : "") + RangeText(bounds) +
                            (type.kind == TypeKind::String ? " bytes" : ""));
    }
    if (bounds.within && !bounds.within(owner, value)) Fail(name, std::string(bounds.what));
  }

  std::set<const void*> seen_;
};

}  // namespace

std::optional<double> NumberIn(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case TypeKind::Bool: return *static_cast<const bool*>(value);
    case TypeKind::Byte: return *static_cast<const uint8_t*>(value);
    case TypeKind::Short: return *static_cast<const int16_t*>(value);
    case TypeKind::Int: return *static_cast<const int*>(value);
    case TypeKind::Long: return static_cast<double>(*static_cast<const int64_t*>(value));
    case TypeKind::Float: return *static_cast<const float*>(value);
    case TypeKind::Double: return *static_cast<const double*>(value);
    case TypeKind::Enum: return type.access.getInt(value);
    default: return std::nullopt;
  }
}

std::optional<Breach> FindBreach(const TypeInfo& type, const void* value) {
  BoundsWalk walk;
  walk.Fields(type, const_cast<void*>(value), type.name);
  return walk.breach;
}

}  // namespace engine
