#pragma once

#include <string_view>
#include <vector>

#include "engine/storage/Bytes.h"
#include "engine/storage/stream/StreamType.h"

namespace engine::ObjectStream {

// A class as a stream declares it, the first time that it occurs.
struct ClassDeclaration {
  struct Member {
    std::string_view name;
    StreamType type;
  };

  StreamType type;
  std::vector<Member> members;
  int32_t firstId = 0;  // of the record that carried the declaration; 0 until one has
};

// Spells single records. The values of a class or an array are written after its start, in order.
class RecordWriter {
 public:
  static constexpr int32_t kRootId = 1;

  RecordWriter();
  Bytes Finish() &&;

  int32_t NewId() { return ++lastId_; }

  void StartClass(int32_t id, ClassDeclaration& declaration);
  void StartArray(int32_t id, const StreamType& item, size_t length);
  void WriteString(std::string_view text);
  void WriteReference(int32_t id);
  void WriteNull() { Put(RecordType::Null); }
  void WriteInt(int32_t value) { Put(value); }
  // `value` points at the engine's type for that primitive.
  void WriteBare(Primitive primitive, const void* value);
  void WriteBoxed(Primitive primitive, const void* value);

 private:
  static constexpr int32_t kLibraryId = 2;

  template <class T>
  void Put(const T& value) {
    PutBytes(&value, sizeof value);
  }
  void PutBytes(const void* bytes, size_t count);
  void PutText(std::string_view text);
  void PutTypeDetails(const StreamType& type);

  Bytes bytes_;
  int32_t lastId_ = kLibraryId;
};

}  // namespace engine::ObjectStream
