/*
 * Translates described types into the declarations that a stream uses for members and items, and
 * decides which fields are saved. Containers, optionals and references are resolved recursively
 * through their element types, and what has no closer match is declared as System.Object. One
 * table of primitives serves both the lookup by kind and the lookup by primitive.
 */
#include "engine/storage/stream/StreamType.h"

#include "engine/reflect/Description.h"

namespace engine::ObjectStream {
namespace {

constexpr struct {
  TypeKind kind;
  Primitive primitive;
  const char* name;
} kPrimitives[] = {
    {TypeKind::Bool, Primitive::Bool, "System.Boolean"},
    {TypeKind::Byte, Primitive::Byte, "System.Byte"},
    {TypeKind::Short, Primitive::Int16, "System.Int16"},
    {TypeKind::Int, Primitive::Int32, "System.Int32"},
    {TypeKind::Long, Primitive::Int64, "System.Int64"},
    {TypeKind::Float, Primitive::Float, "System.Single"},
    {TypeKind::Double, Primitive::Double, "System.Double"},
    {TypeKind::DateTime, Primitive::DateTime, "System.DateTime"},
};

StreamType AnyObject() { return {BinaryType::Object, Primitive::None, "System.Object"}; }

bool CanBeSaved(const TypeInfo& type) {
  if (type.kind == TypeKind::Handle || type.kind == TypeKind::Asset || type.kind == TypeKind::Variant) return false;
  // Follows the elements down, so a list of optional handles is refused as well.
  return !type.element || CanBeSaved(type.element());
}

}  // namespace

StreamType StreamType::Of(const TypeInfo& type, bool asArray) {
  switch (type.kind) {
    case TypeKind::String: return {BinaryType::String, Primitive::None, "System.String"};
    case TypeKind::Enum:
    case TypeKind::Struct:
    case TypeKind::Class:
      // Compares addresses, which relies on there being one description for each type.
      return &type == &DescriptionOf<Object>() ? AnyObject()
                                               : StreamType{BinaryType::Class, Primitive::None, type.fullName};
    case TypeKind::List:
      // A list of Int is declared as the array System.Int32[] or as the generic list class around
      // System.Int32, depending on `asArray`.
      return asArray ? Of(type.element()).ArrayOfThis() : OfGeneric(kListClass, {Of(type.element())});
    case TypeKind::Map: return OfGeneric(kMapClass, {Of(type.key()), Of(type.element())});
    case TypeKind::Optional:
    case TypeKind::Ref:
      // A member declared as a primitive is stored bare and has no way to say null, so an optional
      // Int is declared as an object, which can be null or boxed.
      return PrimitiveOf(type.element()) == Primitive::None ? Of(type.element(), asArray) : AnyObject();
    default: return OfPrimitive(PrimitiveOf(type));
  }
}

StreamType StreamType::OfPrimitive(Primitive primitive) {
  for (const auto& row : kPrimitives) {
    if (row.primitive == primitive) return {BinaryType::Primitive, primitive, row.name};
  }
  // Primitive::None has no row and ends here.
  return AnyObject();
}

// Builds names such as the list class followed by [[System.Int32, System]]; a map has two inner
// brackets, separated by a comma. Only arguments of binary type Class are placed in the program's
// own library.
StreamType StreamType::OfGeneric(std::string_view name, std::initializer_list<StreamType> arguments) {
  std::string list;
  for (const StreamType& argument : arguments) {
    list += (list.empty() ? "[" : ",[") + argument.name + ", ";
    list += argument.binary == BinaryType::Class ? kOwnLibrary : kSystemLibrary;
    list += ']';
  }
  return {BinaryType::SystemClass, Primitive::None, std::string(name) + '[' + list + ']'};
}

StreamType StreamType::ArrayOfThis() const {
  // SystemClass remains for arrays of generic classes and of arrays. The primitive is carried over
  // because a primitive array has to state it in its details.
  StreamType array{BinaryType::SystemClass, primitive, name + "[]"};
  if (binary == BinaryType::Primitive) array.binary = BinaryType::PrimitiveArray;
  if (binary == BinaryType::String) array.binary = BinaryType::StringArray;
  if (binary == BinaryType::Object) array.binary = BinaryType::ObjectArray;
  if (binary == BinaryType::Class) array.binary = BinaryType::Class;
  return array;
}

Primitive PrimitiveOf(const TypeInfo& type) {
  for (const auto& row : kPrimitives) {
    if (row.kind == type.kind) return row.primitive;
  }
  return Primitive::None;
}

bool IsSaved(const FieldInfo& field) { return field.saved && CanBeSaved(field.type()); }

}  // namespace engine::ObjectStream
