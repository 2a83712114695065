#pragma once

#include <string>

#include "engine/reflect/TypeInfo.h"
#include "engine/storage/stream/Format.h"

namespace engine::ObjectStream {

// The libraries that a stream names: that of the program's own classes, and that of the format's.
inline constexpr std::string_view kOwnLibrary = "VellPackage";
inline constexpr std::string_view kSystemLibrary = "System";

// How a stream declares a member or the items of an array.
struct StreamType {
  static StreamType Of(const TypeInfo& type, bool asArray = false);
  static StreamType OfPrimitive(Primitive primitive);
  // An instance of one of the format's generic classes.
  static StreamType OfGeneric(std::string_view name, std::initializer_list<StreamType> arguments);

  StreamType ArrayOfThis() const;

  BinaryType binary = BinaryType::Object;
  Primitive primitive = Primitive::None;
  std::string name;
};

// None for a type that is not written as a bare value.
Primitive PrimitiveOf(const TypeInfo& type);

// Handles and assets mean nothing in another run, so fields that hold them are not saved.
bool IsSaved(const FieldInfo& field);

}  // namespace engine::ObjectStream
