/*
 * Spells an object stream record by record into one growing buffer. The constructor puts the
 * header and the library in front, and Finish adds the end record and gives the buffer away, so it
 * must be the last call. Starting a class or an array writes only its head; the caller then owes
 * exactly the declared number of values, since nothing here counts them.
 */
#include "engine/storage/stream/RecordWriter.h"

#include "engine/base/clock/DateTime.h"

namespace engine::ObjectStream {

RecordWriter::RecordWriter() {
  constexpr int32_t kNoHeaders = -1;
  Put(RecordType::Header);
  // The root's id is promised here, before its record exists, so the caller must write the root
  // under kRootId. NewId starts at 3, clear of the root and the library.
  for (const int32_t number : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Put(number);
  Put(RecordType::Library);
  Put(kLibraryId);
  PutText(kOwnLibrary);
}

Bytes RecordWriter::Finish() && {
  Put(RecordType::End);
  return std::move(bytes_);
}

// The first record of a class carries the full declaration and leaves its id in `declaration`;
// later ones only name that id. After a first record 1, record 5 is written as KnownClass, 5, 1.
// Callers must therefore pass the same object for a type each time.
void RecordWriter::StartClass(int32_t id, ClassDeclaration& declaration) {
  if (declaration.firstId != 0) {
    Put(RecordType::KnownClass);
    Put(id);
    Put(declaration.firstId);
    return;
  }
  declaration.firstId = id;
  const bool isOwn = declaration.type.binary == BinaryType::Class;
  Put(isOwn ? RecordType::Class : RecordType::SystemClass);
  Put(id);
  PutText(declaration.type.name);
  Put(static_cast<int32_t>(declaration.members.size()));
  for (const auto& member : declaration.members) PutText(member.name);
  for (const auto& member : declaration.members) Put(member.type.binary);
  // A separate loop, because the reader expects the type bytes of the members together before any
  // details.
  for (const auto& member : declaration.members) PutTypeDetails(member.type);
  if (isOwn) Put(kLibraryId);
}

void RecordWriter::StartArray(int32_t id, const StreamType& item, size_t length) {
  constexpr uint8_t kPlainShape = 0;
  constexpr int32_t kRank = 1;
  // The three special records imply a plain row, so only the general one states shape, rank and
  // the kind of item.
  const RecordType record = item.binary == BinaryType::Primitive ? RecordType::PrimitiveArray
                            : item.binary == BinaryType::String  ? RecordType::StringArray
                            : item.binary == BinaryType::Object  ? RecordType::ObjectArray
                                                                 : RecordType::Array;
  Put(record);
  Put(id);
  if (record == RecordType::Array) {
    Put(kPlainShape);
    Put(kRank);
  }
  Put(static_cast<int32_t>(length));
  if (record == RecordType::Array) Put(item.binary);
  PutTypeDetails(item);
}

void RecordWriter::WriteString(std::string_view text) {
  Put(RecordType::String);
  Put(NewId());
  PutText(text);
}

void RecordWriter::WriteReference(int32_t id) {
  Put(RecordType::Reference);
  Put(id);
}

void RecordWriter::WriteBare(Primitive primitive, const void* value) {
  if (primitive != Primitive::DateTime) return PutBytes(value, SizeOf(primitive));
  // The ticks become unsigned so that masking works on plain bits; the mark for local time is then
  // set in the result.
  Put((static_cast<uint64_t>(static_cast<const DateTime*>(value)->ticks) & kTicksMask) | kLocalTimeKind);
}

void RecordWriter::WriteBoxed(Primitive primitive, const void* value) {
  Put(RecordType::BoxedPrimitive);
  Put(primitive);
  WriteBare(primitive, value);
}

void RecordWriter::PutBytes(const void* bytes, size_t count) {
  const auto* first = static_cast<const uint8_t*>(bytes);
  bytes_.insert(bytes_.end(), first, first + count);
}

// The length goes first, seven bits a byte.
void RecordWriter::PutText(std::string_view text) {
  // Each byte but the last has its top bit set. A length of 300 becomes AC 02: the low seven bits,
  // 44, with the mark, and then 300 >> 7 = 2.
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes_.push_back(static_cast<uint8_t>(length | 0x80));
  bytes_.push_back(static_cast<uint8_t>(length));
  PutBytes(text.data(), text.size());
}

// Must mirror what the parser reads after a type byte. Strings, plain objects and their arrays
// have no details.
void RecordWriter::PutTypeDetails(const StreamType& type) {
  if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) Put(type.primitive);
  if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) PutText(type.name);
  if (type.binary == BinaryType::Class) Put(kLibraryId);
}

}  // namespace engine::ObjectStream
