/*
 * Describes the basic types: numbers, text, dates, vectors, colours and Object itself. Each
 * specialization of DescriptionOf passes a parse function to Leaf or Floats, which declare the
 * type on first use and return the same entry from then on. DeclareLeaf fills in how a value is
 * named, assigned, created and read from Data. Also here is the parser that finds a member's name
 * in a function signature.
 */
#include "engine/reflect/Description.h"

#include "engine/assets/data/Data.h"
#include "engine/base/clock/DateTime.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// A type that is read by one function of Data and copied whole.
template <class T, auto Parse>
TypeInfo& DeclareLeaf(TypeKind kind, const char* name) {
  TypeInfo& type = Types::Declare(typeid(T), kind);
  type.name = name;
  type.assign = detail::Assign<T>;
  type.makeShared = detail::MakeValue<T>;
  // Parse is a template argument, so the lambda captures nothing but can call either a member
  // function of Data or a free function.
  type.read = [](void* value, const Data& data, DataReader&) { detail::At<T>(value) = std::invoke(Parse, data); };
  return type;
}

// The static belongs to one pair of T and Parse, so the type is declared once and the arguments
// matter on the first call only.
template <class T, auto Parse>
const TypeInfo& Leaf(TypeKind kind, const char* name) {
  static const TypeInfo& type = DeclareLeaf<T, Parse>(kind, name);
  return type;
}

template <class T, int Index>
FieldInfo FloatField(const char* names) {
  FieldInfo field;
  // The name is a view of one letter in `names`, which must therefore outlive the field, as a
  // string literal does.
  field.name = std::string_view(names + Index, 1);
  field.type = DescriptionOf<float>;
  // Relies on the type being floats laid end to end: `z` of a Vec3 has index 2 and lies 8 bytes
  // in.
  field.access = [](void* owner) -> void* { return static_cast<char*>(owner) + Index * sizeof(float); };
  return field;
}

// Vectors and colours: a run of floats with one-letter names.
template <class T, auto Parse>
const TypeInfo& Floats(const char* name, const char* fieldNames) {
  static const TypeInfo& type = [&]<int... I>(std::integer_sequence<int, I...>)->const TypeInfo& {
    TypeInfo& floats = DeclareLeaf<T, Parse>(TypeKind::Struct, name);
    floats.fullName = std::string("engine.") + name;
    // One field for each float in T: a Vec3 of 12 bytes gives 12 / 4 = 3 fields. `fieldNames` must
    // have at least that many letters.
    floats.fields = {FloatField<T, I>(fieldNames)...};
    return floats;
  }
  (std::make_integer_sequence<int, sizeof(T) / sizeof(float)>());
  return type;
}

template <class Integer>
Integer AsSmall(const Data& data) {
  const int value = data.AsInt();
  // Checked before the cast, which would turn 300 into 44 for a byte.
  if (!std::in_range<Integer>(value)) data.Fail("out of range");
  return static_cast<Integer>(value);
}

DateTime AsDateTime(const Data& data) { return {data.AsLong()}; }
Vec3 AsVec3(const Data& data) { return data.AsVec3(); }
Data AsData(const Data& data) { return data; }

Vec4 AsVec4(const Data& data) {
  // A single number fills all four components: 2 gives (2, 2, 2, 2).
  if (data.IsScalar()) return Vec4(data.AsFloat());
  const std::vector<Data>& items = data.Items();
  if (!data.IsList() || items.size() != 4) data.Fail("expected one number or four");
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

}  // namespace

// clang-format off
template <> const TypeInfo& DescriptionOf<bool>() { return Leaf<bool, &Data::AsBool>(TypeKind::Bool, "bool"); }
template <> const TypeInfo& DescriptionOf<uint8_t>() { return Leaf<uint8_t, AsSmall<uint8_t>>(TypeKind::Byte, "byte"); }
template <> const TypeInfo& DescriptionOf<int16_t>() { return Leaf<int16_t, AsSmall<int16_t>>(TypeKind::Short, "short"); }
template <> const TypeInfo& DescriptionOf<int>() { return Leaf<int, &Data::AsInt>(TypeKind::Int, "int"); }
template <> const TypeInfo& DescriptionOf<int64_t>() { return Leaf<int64_t, &Data::AsLong>(TypeKind::Long, "long"); }
template <> const TypeInfo& DescriptionOf<float>() { return Leaf<float, &Data::AsFloat>(TypeKind::Float, "float"); }
template <> const TypeInfo& DescriptionOf<double>() { return Leaf<double, &Data::AsDouble>(TypeKind::Double, "double"); }
template <> const TypeInfo& DescriptionOf<std::string>() { return Leaf<std::string, &Data::AsString>(TypeKind::String, "string"); }
template <> const TypeInfo& DescriptionOf<DateTime>() { return Leaf<DateTime, AsDateTime>(TypeKind::DateTime, "DateTime"); }
template <> const TypeInfo& DescriptionOf<Variant>() { return Leaf<Variant, &Data::AsVariant>(TypeKind::Variant, "Variant"); }
template <> const TypeInfo& DescriptionOf<Data>() { return Leaf<Data, AsData>(TypeKind::Struct, "Data"); }
template <> const TypeInfo& DescriptionOf<Vec2>() { return Floats<Vec2, &Data::AsVec2>("Vec2", "xy"); }
template <> const TypeInfo& DescriptionOf<Vec3>() { return Floats<Vec3, AsVec3>("Vec3", "xyz"); }
template <> const TypeInfo& DescriptionOf<Vec4>() { return Floats<Vec4, AsVec4>("Vec4", "xyzw"); }
template <> const TypeInfo& DescriptionOf<Color>() { return Floats<Color, &Data::AsColor>("Color", "rgba"); }
// clang-format on

template <>
const TypeInfo& DescriptionOf<Object>() {
  // Object is declared without fields or a way to create one; it is the common element type behind
  // handles.
  static const TypeInfo& type = Types::Declare(typeid(Object), TypeKind::Class);
  return type;
}

// Turns a text ending in "[Member = &engine::RigidBody::force_]" into "force". The result is a
// view into the signature, so that text must outlive it.
std::string_view detail::LastNameIn(const char* signature) {
  std::string_view name(signature);
  // The closing bracket goes first, or it would stay on the name and hide a trailing underscore.
  name = name.substr(0, name.rfind(']'));
  // If no separator is found, npos + 1 wraps to 0 and the text stays whole.
  name.remove_prefix(name.find_last_of(": &") + 1);
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

}  // namespace engine
