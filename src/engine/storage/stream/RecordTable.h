#pragma once

#include <deque>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/storage/Bytes.h"
#include "engine/storage/stream/Format.h"

namespace engine::ObjectStream {

// Why some bytes are not an acceptable stream. It never leaves ObjectStream::Read.
class BadStream : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A member or an item: nothing, a primitive, or the id of a record.
struct StreamValue {
  enum class Kind : uint8_t { Null, Primitive, Record };

  Kind kind = Kind::Null;
  Primitive primitive = Primitive::None;
  int32_t id = 0;
  uint64_t bits = 0;
};

struct StreamClass {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  std::vector<Primitive> memberPrimitives;  // None for a member that is a record
};

struct StreamRecord {
  enum class Kind : uint8_t { String, Array, Instance };

  Kind kind = Kind::String;
  std::string_view text;
  const StreamClass* streamClass = nullptr;
  size_t firstValue = 0;
  size_t valueCount = 0;
};

// The records of one stream by id, checked for form only: it knows nothing of the program's types. It points into the
// bytes, which must outlive it. Everything here throws BadStream.
class RecordTable {
 public:
  explicit RecordTable(ByteView bytes);

  StreamValue Root() const { return {StreamValue::Kind::Record, Primitive::None, rootId_}; }
  const StreamRecord& RecordOf(const StreamValue& value) const;
  std::span<const StreamValue> ValuesOf(const StreamRecord& record) const;
  // Null when the instance has no such member.
  const StreamValue* FindMember(const StreamRecord& instance, std::string_view name) const;

 private:
  friend class RecordParser;

  // Where the record of that id lies in `records_`, from 1; 0 while there is none.
  uint32_t& PlaceOf(int32_t id) const;

  int32_t rootId_ = 0;
  std::vector<StreamRecord> records_;
  // Writers count their ids up from 1, so nearly all of them fit a plain row, which is much faster than a map.
  mutable std::vector<uint32_t> nearPlaces_;
  mutable std::map<int32_t, uint32_t> farPlaces_;
  std::vector<StreamValue> values_;
  std::deque<StreamClass> classes_;
};

}  // namespace engine::ObjectStream
