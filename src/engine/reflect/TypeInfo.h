#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Variant.h"

// The run-time description of types, for the code that walks values: loading, cloning, saving and checking. Classes
// write theirs with TypeBuilder.h.
//
// Values are passed as void*. For a class derived from Object that is always its Object*; see AddressOf.
namespace engine {

class Data;
class DataReader;
struct TypeInfo;

template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

enum class TypeKind {
  Bool,
  Byte,   // uint8_t
  Short,  // int16_t
  Int,
  Long,  // int64_t
  Float,
  Double,
  String,
  DateTime,
  Enum,
  Struct,    // A value with fields; Vec2, Vec3, Vec4 and Color among them.
  Class,     // Derived from Object; its run-time type may be a subclass.
  List,      // std::vector<T> or std::array<T, N>
  Map,       // OrderedMap<K, V>
  Optional,  // std::optional<T>
  Ref,
  Handle,
  Asset,  // const T*
  Variant,
};

using TypeGetter = const TypeInfo& (*)();

// What a saved member may hold, for the check of a saved record (see Bounds.h). A list's or a map's bounds of value
// apply to each of its items.
struct FieldBounds {
  double least = -std::numeric_limits<double>::infinity();  // A number, or a text's length in bytes.
  double most = std::numeric_limits<double>::infinity();
  size_t shortest = 0;  // A list's or a map's length.
  size_t (*longest)() = nullptr;
  // A value (or an item) that the tables or its owner must hold: the owner first, then the value.
  bool (*within)(const void* owner, const void* value) = nullptr;
  std::string_view what;  // What the value must be, as the check tells it: "a stage of the table".

  bool IsSet() const {
    return within || longest || shortest > 0 || least != -std::numeric_limits<double>::infinity() ||
           most != std::numeric_limits<double>::infinity();
  }
};

struct FieldInfo {
  std::string_view name;
  TypeGetter type = nullptr;
  void* (*access)(void* owner) = nullptr;
  bool optional = false;  // References may be left unbound; a nested struct may be left out.
  bool saved = true;
  bool array = false;         // A list that saves write as an array.
  bool shorthand = false;     // A lone value given for the owner sets this field.
  bool nodeKey = false;       // Can be written straight on a node, which then gets the component.
  int size = -1;              // The exact length of a list, when stated.
  std::string_view nameKind;  // The catalogue that its strings must be in; see DataReader::AddNameKind.
  FieldBounds bounds;
};

struct MethodInfo {
  std::string_view name;
  bool isStatic = false;
  std::vector<VariantKind> parameters;
  VariantKind result = VariantKind::None;
  // `target` is ignored by a static method. The arguments must be accepted.
  Variant (*invoke)(Object* target, std::span<const Variant> arguments) = nullptr;

  // Kinds must match, but an int also serves for a long or a float.
  bool Accepts(std::span<const Variant> arguments) const;
};

struct EnumValue {
  std::string_view name;
  int value = 0;
};

// How to reach into a container or reference; which members are set depends on the kind.
struct ValueAccess {
  // List, Map, Optional.
  size_t (*size)(const void*) = nullptr;
  void* (*item)(void*, size_t index) = nullptr;  // A map's value.
  // List, Optional (0 or 1); Map (0 only). A std::array keeps its length.
  void (*resize)(void*, size_t size) = nullptr;
  // Map.
  void* (*key)(void*, size_t index) = nullptr;
  void* (*insert)(void*, const void* key) = nullptr;  // Answers the key's value, reset to its default.
  // Ref. The setter trusts that the pointer is of the element type.
  std::shared_ptr<void> (*getShared)(const void*) = nullptr;
  void (*setShared)(void*, std::shared_ptr<void>) = nullptr;
  // Handle, Asset. The setter answers false for an object of the wrong type.
  Object* (*getObject)(const void*) = nullptr;
  bool (*setObject)(void*, Object*) = nullptr;
  // Enum.
  int (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, int) = nullptr;
};

// Who runs a type's check: the data check runs every one; the start, before any career is read, also those that need
// only the settings and the text tables that it loads.
enum class CheckedBy { DataCheck, AlsoStart };

struct TypeCheck {
  void (*run)(void* value);
  CheckedBy by;
};

struct TypeInfo {
  TypeKind kind = TypeKind::Struct;
  std::string name;      // As data writes it: "UserData".
  std::string fullName;  // As saves write it: "VellPackage.Tycoon.Adoptor.SoftBall.UserData", "Outer+Inner".
  const std::type_info* cppType = nullptr;
  const TypeInfo* base = nullptr;   // The nearest described one.
  std::vector<FieldInfo> fields;    // Inherited ones first.
  std::vector<MethodInfo> methods;  // Its own only.
  std::vector<EnumValue> values;
  TypeGetter element = nullptr;  // The item, map value or referent.
  TypeGetter key = nullptr;
  ValueAccess access;
  std::string_view folder;  // Where assets of this type are found.
  bool registered = false;

  // Makes a default value, running no game constructor. For a Class: set when it is registered and not abstract.
  std::shared_ptr<void> (*makeShared)() = nullptr;
  std::unique_ptr<Object> (*makeObject)() = nullptr;
  // Set for values that are copied whole.
  void (*assign)(void* target, const void* source) = nullptr;
  void (*read)(void* value, const Data& data, DataReader& reader) = nullptr;
  std::vector<void (*)(void* value)> afterLoad;
  std::vector<TypeCheck> checks;

  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  // The method of this type or a base that accepts the arguments; null when there is none.
  const MethodInfo* FindMethod(std::string_view methodName, std::span<const Variant> arguments) const;
  bool HasMethod(std::string_view methodName) const;
  std::optional<int> FindValue(std::string_view valueName) const;
  // The member's name, or the number when it has none.
  std::string ValueName(int value) const;
};

template <class T>
void* AddressOf(T& value) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return const_cast<Object*>(static_cast<const Object*>(&value));
  } else {
    return const_cast<std::remove_const_t<T>*>(&value);
  }
}

template <class T>
T* ValueAt(void* address) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<T*>(static_cast<Object*>(address));
  } else {
    return static_cast<T*>(address);
  }
}

// The registry. Only registered types are found by name, and only registered classes can be made.
namespace Types {

const TypeInfo* FindByName(std::string_view name);
const TypeInfo* FindByFullName(std::string_view fullName);
// Also finds types that were described as a base or a field without being registered.
const TypeInfo* Find(const std::type_info& type);
// Throws for a type that was never described.
const TypeInfo& Get(const std::type_info& type);
// In the order of registration.
const std::vector<const TypeInfo*>& All();
std::vector<const TypeInfo*> ConcreteSubclassesOf(const TypeInfo& base);

// For TypeBuilder.
TypeInfo& Declare(const std::type_info& type, TypeKind kind);
void Inherit(TypeInfo& type, const TypeInfo& base);
void Add(TypeInfo& type);

}  // namespace Types

template <class T>
const TypeInfo& TypeOf() {
  return Types::Get(typeid(T));
}
// The run-time type.
inline const TypeInfo& TypeOf(const Object& object) { return Types::Get(typeid(object)); }

// The enumeration must be registered.
template <class E>
std::string EnumName(E value) {
  return TypeOf<E>().ValueName(static_cast<int>(value));
}

// Calls a described method. Answers false when the object has none of that name for these arguments.
bool CallByName(Object& target, std::string_view method, std::span<const Variant> arguments = {});

}  // namespace engine
