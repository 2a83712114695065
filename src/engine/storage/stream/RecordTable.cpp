/*
 * Parses the bytes of an object stream into records that refer to each other by id, and answers
 * lookups on them. The table's constructor runs a parser once over the bytes, which draws on a
 * cursor and appends to the table's records, values and classes. The members or items of a record
 * fill one unbroken stretch of the shared value row, reserved before the first of them is read, so
 * nested records put theirs behind it. References may point forward and are therefore checked
 * after the end record. Malformed input ends in BadStream.
 */
#include "engine/storage/stream/RecordTable.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

namespace engine::ObjectStream {
namespace {

// Takes numbers and texts off the front of some bytes.
class ByteCursor {
 public:
  explicit ByteCursor(ByteView bytes) : rest_(bytes) {}

  size_t Remaining() const { return rest_.size(); }

  // Returns a view into the original bytes and copies nothing. The count is checked first, since
  // cutting a span beyond its end is undefined.
  ByteView TakeBytes(size_t count) {
    if (count > rest_.size()) throw BadStream("the stream is cut short");
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  template <class T>
  T Take() {
    T value;
    // Numbers lie at any offset, so they are copied out rather than read through a cast pointer,
    // which would need alignment.
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  size_t TakeCount() {
    const auto count = Take<int32_t>();
    // Checked before the cast, which would turn -1 into an enormous size.
    if (count < 0) throw BadStream("a negative count");
    return static_cast<size_t>(count);
  }

  // The length comes in groups of seven bits, lowest first; a set top bit says that another group
  // follows. The bytes C8 01 give 0x48 + (1 << 7) = 200. A fifth group that still has its top bit
  // set is refused.
  std::string_view TakeText() {
    constexpr int kLongestLength = 5;
    size_t length = 0;
    for (int i = 0; i < kLongestLength; ++i) {
      const size_t group = Take<uint8_t>();
      length |= (group & 0x7F) << (7 * i);
      if (group < 0x80) return {reinterpret_cast<const char*>(TakeBytes(length).data()), length};
    }
    throw BadStream("a text's length does not end");
  }

 private:
  ByteView rest_;
};

}  // namespace

// Fills a table in one pass over the bytes.
class RecordParser {
 public:
  // Both limits grow with the stream: 4000 bytes allow 4000 + 65536 = 69536 values, of which 1000
  // + 65536 = 66536 may come from runs of nulls. A short stream thus can't demand a huge
  // allocation.
  RecordParser(ByteView bytes, RecordTable& table)
      : in_(bytes),
        table_(table),
        valueAllowance_(bytes.size() + kFreeNulls),
        runNullsLeft_(bytes.size() / kBytesPerRunNull + kFreeNulls) {}

  void Parse() {
    ReadHeader();
    for (RecordType type = NextType(); type != RecordType::End; type = NextType()) ReadRecord(type, 0);
    if (in_.Remaining() > 0) throw BadStream("bytes follow the end of the stream");
    // These lookups are made only for their exceptions. By now the whole stream is read, so an id
    // without a record will never get one.
    table_.RecordOf(table_.Root());
    for (const int32_t id : references_) table_.RecordOf(ValueOf(id));
  }

 private:
  static constexpr int kDeepestNesting = 64;
  // Every value takes a byte or more, but for those in runs of nulls. A writer runs nulls together only to pad a list's
  // array, which at most doubles it, so there are never many of them beside the bytes of the items.
  static constexpr size_t kFreeNulls = 1 << 16;
  static constexpr size_t kBytesPerRunNull = 4;

  static StreamValue ValueOf(int32_t id) { return {StreamValue::Kind::Record, Primitive::None, id}; }

  void ReadHeader() {
    if (in_.Take<RecordType>() != RecordType::Header) throw BadStream("no header");
    table_.rootId_ = in_.Take<int32_t>();
    in_.Take<int32_t>();
    if (in_.Take<int32_t>() != kMajorVersion || in_.Take<int32_t>() != kMinorVersion)
      throw BadStream("another version");
  }

  // Libraries may be declared in front of any record.
  RecordType NextType() {
    RecordType type = in_.Take<RecordType>();
    for (; type == RecordType::Library; type = in_.Take<RecordType>()) {
      if (!libraries_.insert(in_.Take<int32_t>()).second) throw BadStream("a library id is used twice");
      in_.TakeText();
    }
    return type;
  }

  void ReadLibraryId() {
    if (!libraries_.contains(in_.Take<int32_t>())) throw BadStream("an undeclared library");
  }

  StreamValue ReadValue(RecordType type, int depth) {
    switch (type) {
      case RecordType::Null: return {};
      case RecordType::BoxedPrimitive: return ReadBare(ReadPrimitiveType());
      // The id is noted for the check in Parse, as its record may come later in the stream.
      case RecordType::Reference: return ValueOf(references_.emplace_back(in_.Take<int32_t>()));
      default: return ReadRecord(type, depth + 1);
    }
  }

  StreamValue ReadRecord(RecordType type, int depth) {
    // Reading recurses from a record through its values into nested records, so the limit protects
    // the call stack. Top-level records have depth 0, and depth 64 is the last one accepted.
    if (depth > kDeepestNesting) throw BadStream("records are nested too deeply");
    const auto id = in_.Take<int32_t>();
    switch (type) {
      case RecordType::String: Add(id, {StreamRecord::Kind::String, in_.TakeText()}); break;
      case RecordType::KnownClass: ReadInstance(id, ReadKnownClass(), depth); break;
      case RecordType::SystemClass:
      case RecordType::Class: ReadInstance(id, ReadClass(type == RecordType::Class), depth); break;
      case RecordType::Array:
      case RecordType::PrimitiveArray:
      case RecordType::ObjectArray:
      case RecordType::StringArray: ReadArray(id, type, depth); break;
      default: throw BadStream("an unexpected record");
    }
    return ValueOf(id);
  }

  Primitive ReadPrimitiveType() {
    const auto primitive = in_.Take<Primitive>();
    if (SizeOf(primitive) == 0) throw BadStream("an unknown primitive type");
    return primitive;
  }

  StreamValue ReadBare(Primitive primitive) {
    StreamValue value{StreamValue::Kind::Primitive, primitive};
    // The bytes go to the start of a zeroed field, so a shorter primitive leaves the rest of
    // `bits` zero.
    std::memcpy(&value.bits, in_.TakeBytes(SizeOf(primitive)).data(), SizeOf(primitive));
    return value;
  }

  // Only bare values need their declared type; a record says what it is.
  Primitive ReadTypeDetails(BinaryType type) {
    if (type > BinaryType::PrimitiveArray) throw BadStream("an unknown member type");
    if (type == BinaryType::Primitive) return ReadPrimitiveType();
    // Read only to move past it: an array record states its element type itself.
    if (type == BinaryType::PrimitiveArray) ReadPrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) in_.TakeText();
    if (type == BinaryType::Class) ReadLibraryId();
    return Primitive::None;
  }

  const StreamClass& ReadClass(bool hasLibrary) {
    // Records keep pointers to their class. A deque leaves its elements in place when it grows at
    // the end, so those pointers hold.
    StreamClass& declared = table_.classes_.emplace_back();
    declared.name = in_.TakeText();
    const size_t count = in_.TakeCount();
    for (size_t i = 0; i < count; ++i) declared.memberNames.push_back(in_.TakeText());
    // The type bytes of the members stand together, followed by their details in the same order.
    // Taking them in one go puts the cursor on the first detail.
    for (const uint8_t type : in_.TakeBytes(count))
      declared.memberPrimitives.push_back(ReadTypeDetails(BinaryType{type}));
    if (hasLibrary) ReadLibraryId();
    return declared;
  }

  const StreamClass& ReadKnownClass() {
    // The lookup happens at once, so the record that lends its class must come earlier in the
    // stream. It may itself have borrowed the class.
    const StreamClass* declared = table_.RecordOf(ValueOf(in_.Take<int32_t>())).streamClass;
    if (!declared) throw BadStream("a class is taken from a record that has none");
    return *declared;
  }

  void ReadInstance(int32_t id, const StreamClass& declared, int depth) {
    const size_t count = declared.memberNames.size();
    size_t slot = Reserve(count);
    // Added before its members are read, because a nested record may already take its class from
    // this one.
    Add(id, {StreamRecord::Kind::Instance, {}, &declared, slot, count});
    for (const Primitive primitive : declared.memberPrimitives) {
      const StreamValue value = primitive == Primitive::None ? ReadValue(NextType(), depth) : ReadBare(primitive);
      // Reading the value may have grown the row and moved it, so the slot is kept as an index and
      // not as a pointer.
      table_.values_[slot++] = value;
    }
  }

  void ReadArray(int32_t id, RecordType type, int depth) {
    constexpr uint8_t kJaggedShape = 1;
    if (type == RecordType::Array && (in_.Take<uint8_t>() > kJaggedShape || in_.Take<int32_t>() != 1)) {
      throw BadStream("an array that is not a plain row");
    }
    const size_t count = in_.TakeCount();
    // Each item takes at least a byte unless a run of nulls supplies it. Reserve then checks the
    // total over the whole stream.
    if (count > in_.Remaining() + runNullsLeft_) throw BadStream("more values are announced than the stream can hold");
    const Primitive primitive = type == RecordType::Array            ? ReadTypeDetails(in_.Take<BinaryType>())
                                : type == RecordType::PrimitiveArray ? ReadPrimitiveType()
                                                                     : Primitive::None;
    const size_t first = Reserve(count);
    Add(id, {StreamRecord::Kind::Array, {}, nullptr, first, count});
    if (primitive == Primitive::None) return ReadItems(first, first + count, depth);
    for (size_t i = 0; i < count; ++i) table_.values_[first + i] = ReadBare(primitive);
  }

  void ReadItems(size_t slot, size_t end, int depth) {
    while (slot < end) {
      const RecordType type = NextType();
      if (type == RecordType::ShortNullRun || type == RecordType::NullRun) {
        const size_t count = type == RecordType::NullRun ? in_.TakeCount() : in_.Take<uint8_t>();
        if (count > runNullsLeft_) throw BadStream("more nulls are run together than the stream can hold");
        runNullsLeft_ -= count;
        // Skipped slots need no writing, since Reserve filled them with nulls. In an array of
        // four, one record and a run of three move the slot from 0 to 1 to 4.
        slot += count;
      } else {
        const StreamValue value = ReadValue(type, depth);
        table_.values_[slot++] = value;
      }
    }
    // A run may carry the slot past the end, but the loop stops there before anything is written.
    if (slot > end) throw BadStream("a run of nulls is longer than its array");
  }

  // Returns an index, as the row may move when it grows. The new values start as nulls.
  size_t Reserve(size_t count) {
    const size_t first = table_.values_.size();
    if (first + count > valueAllowance_) throw BadStream("more values are announced than the stream can hold");
    table_.values_.resize(first + count);
    return first;
  }

  void Add(int32_t id, const StreamRecord& record) {
    table_.records_.push_back(record);
    // The size after the push is the record's place counted from 1, so the first record gets 1. A
    // former place other than 0 means that the id was taken.
    if (std::exchange(table_.PlaceOf(id), table_.records_.size()) != 0) throw BadStream("an id is used twice");
  }

  ByteCursor in_;
  RecordTable& table_;
  size_t valueAllowance_;
  size_t runNullsLeft_;
  std::set<int32_t> libraries_;
  std::vector<int32_t> references_;
};

RecordTable::RecordTable(ByteView bytes) {
  // Comes before the reservations below, whose size depends on the length.
  if (bytes.size() > kLargestStream) throw BadStream("the stream is longer than any save");
  constexpr size_t kUsualBytesPerRecord = 12;
  constexpr size_t kUsualBytesPerValue = 6;
  records_.reserve(bytes.size() / kUsualBytesPerRecord);
  values_.reserve(bytes.size() / kUsualBytesPerValue);
  // Two places for each expected record, because ids of both signs share the row. They start at 0,
  // which means that there is no record.
  nearPlaces_.resize(2 * records_.capacity());
  RecordParser(bytes, *this).Parse();
}

uint32_t& RecordTable::PlaceOf(int32_t id) const {
  // Interleaves the signs: 0, -1, 1, -2 go to 0, 1, 2, 3. With 200 near places, ids from -100 to
  // 99 fit. The complement also works for the lowest int32_t, whose negation would overflow.
  const size_t index = id < 0 ? 2 * static_cast<size_t>(~id) + 1 : 2 * static_cast<size_t>(id);
  // Looking up an unknown far id inserts a 0 for it, which reads as no record; this is why the map
  // is mutable.
  return index < nearPlaces_.size() ? nearPlaces_[index] : farPlaces_[id];
}

const StreamRecord& RecordTable::RecordOf(const StreamValue& value) const {
  if (value.kind != StreamValue::Kind::Record) throw BadStream("a plain value stands in place of a record");
  const uint32_t place = PlaceOf(value.id);
  if (place == 0) throw BadStream("a reference leads nowhere");
  return records_[place - 1];
}

std::span<const StreamValue> RecordTable::ValuesOf(const StreamRecord& record) const {
  // A string record has a count of 0 and yields an empty span.
  return std::span(values_).subspan(record.firstValue, record.valueCount);
}

// Only for instances, as strings and arrays have no class to search. A member's position among the
// names is also its offset from the instance's first value.
const StreamValue* RecordTable::FindMember(const StreamRecord& instance, std::string_view name) const {
  const auto& names = instance.streamClass->memberNames;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? nullptr : &values_[instance.firstValue + (found - names.begin())];
}

}  // namespace engine::ObjectStream
