#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/storage/Bytes.h"
#include "engine/storage/stream/Format.h"

// Graphs of described records in the binary format [MS-NRBF]. Shared records stay shared and keep their run-time type;
// fields described as not saved are left out, and so are handles and assets.
namespace engine::ObjectStream {

// Throws for a record whose class is not registered, since it could not be read back.
Bytes Write(const Object& root);

// Empty unless the bytes are one whole stream whose root is a `rootType` and whose every value is of a registered
// record class and fits the field that holds it, with no record among its own contents. Time and memory are bounded by
// the length of the stream, and what is read can be written again within `kLargestStream`. Fields that the stream
// lacks keep their defaults, and members that a class does not have are passed over: `unknownMember` names the first
// of them as "Class.member", or is left empty.
Ref<Object> Read(ByteView bytes, const TypeInfo& rootType, std::string* error = nullptr,
                 std::string* unknownMember = nullptr);

template <class T>
Ref<T> Read(ByteView bytes, std::string* error = nullptr, std::string* unknownMember = nullptr) {
  return Read(bytes, TypeOf<T>(), error, unknownMember).template As<T>();
}

}  // namespace engine::ObjectStream
