/*
 * Keeps the process-wide registry of type descriptions and answers lookups in it. A description is
 * made by Declare, which files it under its C++ type, takes over its base's entries in Inherit,
 * and can be found by name once Add has run. Calls by name start from an object's run-time type
 * and climb the chain of described bases, while IsA follows the C++ base classes instead.
 */
#include "engine/reflect/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Fault.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

// The maps hold pointers into the deque, whose elements stay in place as it grows at the end. The
// name maps' keys are views of each description's own strings, so name and fullName must not
// change after Add.
struct Registry {
  std::deque<TypeInfo> described;
  std::unordered_map<const std::type_info*, const TypeInfo*> byCppType;
  std::unordered_map<std::string_view, const TypeInfo*> byName;
  std::unordered_map<std::string_view, const TypeInfo*> byFullName;
  std::vector<const TypeInfo*> registered;
};

Registry& TheRegistry() {
  // Never deleted, so descriptions can still be used while static objects are destroyed.
  static auto* registry = new Registry;
  return *registry;
}

template <class Map, class Key>
const TypeInfo* LookUp(const Map& map, const Key& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : entry->second;
}

// The compiler's own record of base classes also covers those that have no description.
bool DerivesFrom(const std::type_info& type, const std::type_info& base) {
  // Comparing addresses, like the byCppType map, relies on each type having a single type_info in
  // the program.
  if (&type == &base) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return DerivesFrom(*single->__base_type, base);
  }
  const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  if (!multiple) return false;
  // The ABI declares this array with one element, but the real number of bases is in __base_count,
  // hence the span.
  return std::ranges::any_of(std::span(&multiple->__base_info[0], multiple->__base_count),
                             [&](const auto& info) { return DerivesFrom(*info.__base_type, base); });
}

// "A::B::Outer::Inner" gives "A.B.Outer+Inner". The C++ name does not tell a class from a namespace, so an outer class
// counts only when it is being or has been described; FullName serves for the rest.
void NameAfterCppType(TypeInfo& type) {
  const std::string cppName = ReplaceAll(Demangle(type.cppType->name()), "(anonymous namespace)::", "");
  // Starting the backward search at the first '<' keeps template arguments whole: "A::Box<B::C>"
  // splits into "A" and "Box<B::C>", not inside the brackets. Without a '<' the search starts at
  // the end.
  const size_t split = cppName.rfind("::", cppName.find('<'));
  if (split == std::string::npos) {
    type.name = type.fullName = cppName;
    return;
  }
  type.name = cppName.substr(split + 2);
  const std::string scope = ReplaceAll(cppName.substr(0, split), "::", ".");
  const bool nested =
      std::ranges::any_of(TheRegistry().described, [&](const TypeInfo& t) { return t.fullName == scope; });
  type.fullName = scope + (nested ? "+" : ".") + type.name;
}

bool CanPass(VariantKind given, VariantKind wanted) {
  return given == wanted ||
         (given == VariantKind::Int && (wanted == VariantKind::Long || wanted == VariantKind::Float));
}

}  // namespace

const char* KindName(VariantKind kind) {
  constexpr const char* kNames[] = {"none",   "bool", "int",  "long",  "float",
                                    "string", "Vec2", "Vec3", "Color", "Object"};
  // The enumerator's number is the index, so the names must stand in the order of VariantKind.
  return kNames[static_cast<int>(kind)];
}

bool MethodInfo::Accepts(std::span<const Variant> arguments) const {
  // Ranges of different length are unequal, so a wrong number of arguments is refused too.
  return std::ranges::equal(arguments, parameters,
                            [](const Variant& given, VariantKind wanted) { return CanPass(KindOf(given), wanted); });
}

bool TypeInfo::IsA(const TypeInfo& other) const { return DerivesFrom(*cppType, *other.cppType); }

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // Inherited fields are in the list already, and stand first, so a base's field wins over a later
  // one of the same name.
  const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return field == fields.end() ? nullptr : &*field;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, std::span<const Variant> arguments) const {
  for (const MethodInfo& method : methods) {
    // The first fit wins, not the closest: with an overload for a long described before one for an
    // int, an int argument picks the long. An overload that does not fit leaves the base's
    // reachable.
    if (method.name == methodName && method.Accepts(arguments)) return &method;
  }
  return base ? base->FindMethod(methodName, arguments) : nullptr;
}

bool TypeInfo::HasMethod(std::string_view methodName) const {
  return std::ranges::find(methods, methodName, &MethodInfo::name) != methods.end() ||
         (base && base->HasMethod(methodName));
}

std::optional<int> TypeInfo::FindValue(std::string_view valueName) const {
  const auto member = std::ranges::find(values, valueName, &EnumValue::name);
  return member == values.end() ? std::nullopt : std::optional(member->value);
}

std::string TypeInfo::ValueName(int value) const {
  const auto member = std::ranges::find(values, value, &EnumValue::value);
  return member == values.end() ? std::to_string(value) : std::string(member->name);
}

const TypeInfo* Types::FindByName(std::string_view name) { return LookUp(TheRegistry().byName, name); }
const TypeInfo* Types::FindByFullName(std::string_view fullName) { return LookUp(TheRegistry().byFullName, fullName); }
const TypeInfo* Types::Find(const std::type_info& type) { return LookUp(TheRegistry().byCppType, &type); }
const std::vector<const TypeInfo*>& Types::All() { return TheRegistry().registered; }

const TypeInfo& Types::Get(const std::type_info& type) {
  const TypeInfo* info = Find(type);
  if (!info) Fail(Demangle(type.name()) + " is not registered");
  return *info;
}

std::vector<const TypeInfo*> Types::ConcreteSubclassesOf(const TypeInfo& base) {
  std::vector<const TypeInfo*> subclasses;
  for (const TypeInfo* type : All()) {
    // A type counts as its own IsA, so the base is left out by address; abstract classes have no
    // makeObject.
    if (type->makeObject && type != &base && type->IsA(base)) subclasses.push_back(type);
  }
  return subclasses;
}

TypeInfo& Types::Declare(const std::type_info& type, TypeKind kind) {
  TypeInfo& info = TheRegistry().described.emplace_back();
  info.kind = kind;
  info.cppType = &type;
  // Relies on the order of TypeKind: the kinds after Class, such as std::vector<int> as a List,
  // keep the whole demangled text as both names.
  if (kind <= TypeKind::Class) {
    NameAfterCppType(info);
  } else {
    info.name = info.fullName = Demangle(type.name());
  }
  TheRegistry().byCppType[&type] = &info;
  return info;
}

void Types::Inherit(TypeInfo& type, const TypeInfo& base) {
  type.base = &base;
  // These are copies put in front, so the base's hooks precede the type's own, and whatever the
  // base gains later does not arrive here. Methods are not copied; lookups reach them through the
  // base pointer.
  type.fields.insert(type.fields.begin(), base.fields.begin(), base.fields.end());
  type.afterLoad.insert(type.afterLoad.begin(), base.afterLoad.begin(), base.afterLoad.end());
  type.checks.insert(type.checks.begin(), base.checks.begin(), base.checks.end());
  if (type.folder.empty()) type.folder = base.folder;
  if (!type.read) type.read = base.read;
}

void Types::Add(TypeInfo& type) {
  if (std::exchange(type.registered, true)) return;
  Registry& registry = TheRegistry();
  registry.registered.push_back(&type);
  registry.byFullName[type.fullName] = &type;
  // Leaves an existing entry alone, so a struct or enumeration never displaces an earlier type of
  // the same short name.
  const auto [entry, added] = registry.byName.emplace(type.name, &type);
  // Only classes are named in data, so only they need a name of their own.
  if (added || type.kind != TypeKind::Class) return;
  if (entry->second->kind == TypeKind::Class) ReportFault("two registered classes are named " + type.name);
  // A class takes the name over from whichever type held it.
  entry->second = &type;
}

bool CallByName(Object& target, std::string_view method, std::span<const Variant> arguments) {
  // Find rather than Get, so an object whose exact class was never described answers false instead
  // of throwing.
  const TypeInfo* type = Types::Find(typeid(target));
  const MethodInfo* found = type ? type->FindMethod(method, arguments) : nullptr;
  if (found) found->invoke(&target, arguments);
  return found != nullptr;
}

}  // namespace engine
