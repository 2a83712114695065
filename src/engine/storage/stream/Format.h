#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The vocabulary of the binary format [MS-NRBF].
namespace engine::ObjectStream {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class RecordType : uint8_t {
  Header = 0,
  KnownClass = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Array = 7,
  BoxedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class Primitive : uint8_t {
  None = 0,
  Bool = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  Float = 11,
  DateTime = 13,
};

// In bytes; 0 for a primitive that the engine does not use.
constexpr size_t SizeOf(Primitive primitive) {
  switch (primitive) {
    case Primitive::Bool:
    case Primitive::Byte: return 1;
    case Primitive::Int16: return 2;
    case Primitive::Int32:
    case Primitive::Float: return 4;
    case Primitive::Double:
    case Primitive::Int64:
    case Primitive::DateTime: return 8;
    default: return 0;
  }
}

// Far more than any save holds. A stream that is longer, or would be once written again, is refused, so that whatever
// is read can also be written and read back.
inline constexpr size_t kLargestStream = 8 << 20;

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// A date-time holds its ticks in the low 62 bits and its kind above them.
inline constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kLocalTimeKind = uint64_t{2} << 62;

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kMapClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";

// The members that carry a container's or an enumeration's contents.
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kMapPairs = "KeyValuePairs";
inline constexpr std::string_view kPairKey = "key";
inline constexpr std::string_view kPairValue = "value";
inline constexpr std::string_view kEnumValue = "value__";

}  // namespace engine::ObjectStream
