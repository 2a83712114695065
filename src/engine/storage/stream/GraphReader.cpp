/*
 * Rebuilds a tree of described values from the records that RecordTable has parsed. ReadRoot hands
 * the root record to ReadShared, which makes the object, and Read then goes down through its
 * fields, led by the program's types. A record that several Refs name is built once and handed out
 * again from shared_. Each value read draws on two budgets, for work and for the size when written
 * again, and is checked against a limit on depth. The budgets span the whole stream and are not
 * refilled, so a reader serves one ReadRoot; UnknownMember has its answer after that.
 */
#include "engine/storage/stream/GraphReader.h"

#include <algorithm>
#include <cstring>

#include "engine/base/clock/DateTime.h"
#include "engine/reflect/Description.h"
#include "engine/storage/stream/StreamType.h"

namespace engine::ObjectStream {
namespace {

// A list or a text that many members refer to is copied for each of them, so the work has a limit of its own.
constexpr size_t kWorkPerByte = 16;
constexpr size_t kFreeWork = 1 << 20;
// Reading a chain of records recurses along it, and so does freeing it.
constexpr int kLongestChain = 500;
// A text or a list that many members refer to is written once for each of them, so what is read may take more room
// when it is written again than it took in the stream. It must stay below what a save may hold.
constexpr size_t kGrowthPerByte = 4;
constexpr size_t kFreeGrowth = 1 << 20;
// The declarations of the classes come once each, and all of them together are far shorter.
constexpr size_t kDeclarationBytes = 1 << 20;
constexpr size_t kRecordBytes = 9;

bool IsNull(const StreamValue& value) { return value.kind == StreamValue::Kind::Null; }

// The most that the writer spends on a value of the type, without what its items, fields and texts take.
size_t WrittenSize(const TypeInfo& type, const StreamValue& value) {
  constexpr size_t kNullBytes = 1, kReferenceBytes = 5, kTextBytes = 10, kBoxBytes = 2;
  constexpr size_t kContainerBytes = 3 * kRecordBytes + 5 * sizeof(int32_t) + 2 * kReferenceBytes;
  // A null text is read as an empty std::string, which GraphWriter passes to WriteString and not
  // to WriteNull, so it is charged as a text.
  if (IsNull(value) && type.kind != TypeKind::String) return kNullBytes;
  switch (type.kind) {
    case TypeKind::String: return kTextBytes;
    case TypeKind::Enum: return kRecordBytes + sizeof(int32_t);
    case TypeKind::Struct: return kRecordBytes;
    case TypeKind::Class: return kReferenceBytes + kRecordBytes;
    case TypeKind::List:
    case TypeKind::Map: return kContainerBytes;
    case TypeKind::Ref: return kReferenceBytes;
    // The value inside goes through Read itself and is charged there.
    case TypeKind::Optional: return 0;
    // Charged as if boxed, because the type alone does not tell whether the value sits in an
    // optional. An int costs 4 + 2 = 6 bytes.
    default: return SizeOf(PrimitiveOf(type)) + kBoxBytes;
  }
}

void ReadPrimitive(Primitive primitive, void* target, const StreamValue& value) {
  // The match is exact, with no widening: an Int32 in the stream does not fit an int64_t field.
  if (value.kind != StreamValue::Kind::Primitive || value.primitive != primitive) {
    throw BadStream("a member holds another type than its field");
  }
  // Copying a byte such as 2 into a bool would be undefined behaviour, so anything but zero
  // becomes true.
  if (primitive == Primitive::Bool) {
    *static_cast<bool*>(target) = value.bits != 0;
  } else if (primitive == Primitive::DateTime) {
    // The mask drops the two bits of the kind, which would otherwise make the ticks huge or
    // negative.
    static_cast<DateTime*>(target)->ticks = static_cast<int64_t>(value.bits & kTicksMask);
  } else {
    // The value lies in the low bytes of `bits`, which come first in memory on the little-endian
    // machines that Format.h demands.
    std::memcpy(target, &value.bits, SizeOf(primitive));
  }
}

int ToInt(const StreamValue& value) {
  int number = 0;
  ReadPrimitive(Primitive::Int32, &number, value);
  return number;
}

// A struct, a list or a map has to be the very type that is declared; a class may also be one
// derived from it. Object is let through by name, for any class.
bool MayStandFor(const TypeInfo& actual, const TypeInfo& declared) {
  const bool takesAnyClass = &declared == &DescriptionOf<Object>();
  return &actual == &declared || (actual.kind == TypeKind::Class && (takesAnyClass || actual.IsA(declared)));
}

}  // namespace

// A stream of 1,000 bytes gets 1,064,576 units of work and 1,052,576 bytes of growth. From 1.5 MiB
// on, growth stays at 7 MiB, which leaves 1 MiB of the largest stream for the declarations.
GraphReader::GraphReader(ByteView bytes)
    : table_(bytes),
      workLeft_(bytes.size() * kWorkPerByte + kFreeWork),
      growthLeft_(std::min(kLargestStream - kDeclarationBytes, bytes.size() * kGrowthPerByte + kFreeGrowth)) {}

// The type must be of kind Class, for the cast from void takes the value to be an Object without
// looking.
std::shared_ptr<Object> GraphReader::ReadRoot(const TypeInfo& type) {
  return std::static_pointer_cast<Object>(ReadShared(type, table_.Root()));
}

// Nested values come back through here, so the budgets and the depth are checked before anything
// below is read. A BadStream leaves depth_ as it stood.
void GraphReader::Read(const TypeInfo& type, void* target, const StreamValue& value) {
  Spend(1);
  Grow(WrittenSize(type, value));
  Reach(++depth_);
  ReadByKind(type, target, value);
  --depth_;
}

void GraphReader::ReadByKind(const TypeInfo& type, void* target, const StreamValue& value) {
  switch (type.kind) {
    case TypeKind::String: return ReadString(*static_cast<std::string*>(target), value);
    case TypeKind::Enum: return type.access.setInt(target, ToInt(Member(InstanceOf(value, type.fullName), kEnumValue)));
    case TypeKind::Struct:
    case TypeKind::Class: return ReadFields(type, target, value);
    case TypeKind::List: return ReadList(type, target, value);
    case TypeKind::Map: return ReadMap(type, target, value);
    case TypeKind::Ref:
      return type.access.setShared(target, IsNull(value) ? nullptr : ReadShared(type.element(), value));
    case TypeKind::Optional:
      type.access.resize(target, IsNull(value) ? 0 : 1);
      if (!IsNull(value)) Read(type.element(), type.access.item(target, 0), value);
      return;
    default: return ReadPrimitive(PrimitiveOf(type), target, value);
  }
}

void GraphReader::ReadString(std::string& target, const StreamValue& value) {
  if (IsNull(value)) return target.clear();
  const StreamRecord& record = table_.RecordOf(value);
  if (record.kind != StreamRecord::Kind::String) throw BadStream("a record stands in place of a text");
  Spend(record.text.size());
  Grow(record.text.size());
  target = record.text;
}

// A field that the stream's class does not have is left as the target's construction set it, and a
// member without a field is skipped.
void GraphReader::ReadFields(const TypeInfo& type, void* target, const StreamValue& value) {
  const StreamRecord& instance = InstanceOf(value, type.fullName);
  const std::vector<const FieldInfo*>& fields = FieldsFor(*instance.streamClass, type);
  const std::span<const StreamValue> members = table_.ValuesOf(instance);
  for (size_t i = 0; i < members.size(); ++i) {
    if (fields[i]) Read(fields[i]->type(), fields[i]->access(target), members[i]);
  }
}

void GraphReader::ReadList(const TypeInfo& type, void* list, const StreamValue& value) {
  const std::span<const StreamValue> items = ListItems(value);
  // Paid before the resize, so a list beyond the budget is refused before room is made for its
  // items.
  Spend(items.size());
  type.access.resize(list, 0);
  type.access.resize(list, items.size());
  const size_t count = std::min(items.size(), type.access.size(list));  // a std::array keeps its length
  const TypeInfo& element = type.element();
  for (size_t i = 0; i < count; ++i) Read(element, type.access.item(list, i), items[i]);
}

// A null map, or one without its pairs member, is read as empty. Each key is built apart from the
// map, because insert needs it complete.
void GraphReader::ReadMap(const TypeInfo& type, void* map, const StreamValue& value) {
  constexpr size_t kComparisonsPerWork = 8;  // an insertion looks at every entry
  type.access.resize(map, 0);
  const StreamValue* pairs = IsNull(value) ? nullptr : table_.FindMember(InstanceOf(value, kMapClass), kMapPairs);
  if (!pairs) return;
  for (const StreamValue& item : ArrayItems(*pairs)) {
    const StreamRecord& pair = InstanceOf(item, kPairClass);
    // The writer starts a record for each pair, but a pair has no TypeInfo and so never passes
    // through Read to be charged.
    Grow(kRecordBytes);
    const std::shared_ptr<void> key = type.key().makeShared();
    Read(type.key(), key.get(), Member(pair, kPairKey));
    const size_t count = type.access.size(map);
    // The cost grows with the map: the first 8 insertions are free, and 1,000 entries cost 62,000
    // units in all.
    Spend(count / kComparisonsPerWork);
    void* entry = type.access.insert(map, key.get());
    // An unchanged size means that the key was there already. Stopping here keeps the second value
    // from overwriting the first.
    if (type.access.size(map) == count) throw BadStream("a map holds a key twice");
    Read(type.element(), entry, Member(pair, kPairValue));
  }
}

std::shared_ptr<void> GraphReader::ReadShared(const TypeInfo& declared, const StreamValue& value) {
  const StreamRecord& record = table_.RecordOf(value);
  const auto [entry, isNew] = shared_.try_emplace(&record);
  Shared& shared = entry->second;
  if (isNew) {
    shared = MakeShared(declared, record);
    // deepest_ starts afresh at this depth, so that the height is measured for this record alone.
    // If the record is at depth 4 and its deepest value at 7, the height is 3.
    const int deepestElsewhere = std::exchange(deepest_, depth_);
    shared.isBeingRead = true;
    Read(*shared.type, shared.value.get(), value);
    shared.isBeingRead = false;  // the map's nodes stay where they are
    shared.height = deepest_ - depth_;
    deepest_ = deepestElsewhere;
  } else if (shared.isBeingRead) {
    // Shared ownership would never let go of a ring, and the game walks its records as a tree.
    throw BadStream("a record holds itself");
  }
  // A record seen before was checked against the type of the first Ref. This one may declare
  // another, and the void pointer would then be taken for the wrong type.
  if (!MayStandFor(*shared.type, declared)) throw BadStream("one record is used as two types");
  // A shared record is not walked again, so its stored height stands in for the walk: a height of
  // 3 met at depth 498 gives 501 and is refused. This also puts the record's depth back into
  // deepest_ for the values around it.
  Reach(depth_ + shared.height);
  return shared.value;
}

GraphReader::Shared GraphReader::MakeShared(const TypeInfo& declared, const StreamRecord& record) {
  // For other kinds the declared type is made as it is, and Read finds out whether the record
  // fits.
  if (declared.kind != TypeKind::Class) return {declared.makeShared(), &declared};
  if (!record.streamClass) throw BadStream("a text or an array stands in place of a " + declared.name);
  const TypeInfo* type = Types::FindByFullName(record.streamClass->name);
  if (!type || !type->makeShared) throw BadStream("an unknown class stands in place of a " + declared.name);
  if (!MayStandFor(*type, declared)) throw BadStream("a " + type->name + " stands in place of a " + declared.name);
  // Here the stream has chosen the class, so it must derive from Record; a field declared as
  // Object would otherwise accept any class that can be made.
  if (type != &declared && !type->IsA(DescriptionOf<Record>()))
    throw BadStream("a " + type->name + " is not a saved record");
  return {type->makeShared(), type};
}

// A generic class is known by its name alone; its items are checked one by one.
const StreamRecord& GraphReader::InstanceOf(const StreamValue& value, std::string_view className) {
  const StreamRecord& record = table_.RecordOf(value);
  const std::string_view name = record.streamClass ? record.streamClass->name : "";
  const bool matches =
      name.starts_with(className) && (name.size() == className.size() || name[className.size()] == '[');
  if (!record.streamClass || !matches) throw BadStream("another record stands in place of a " + std::string(className));
  // Paid on each visit, since a record that many members name has its values gone through each
  // time.
  Spend(record.valueCount);
  return record;
}

const StreamValue& GraphReader::Member(const StreamRecord& instance, std::string_view name) const {
  const StreamValue* member = table_.FindMember(instance, name);
  if (!member) throw BadStream("the member " + std::string(name) + " is missing");
  return *member;
}

std::span<const StreamValue> GraphReader::ArrayItems(const StreamValue& value) const {
  if (IsNull(value)) return {};
  const StreamRecord& record = table_.RecordOf(value);
  if (record.kind != StreamRecord::Kind::Array) throw BadStream("another record stands in place of an array");
  return table_.ValuesOf(record);
}

// A list comes either as a bare array or as a list object. The object's array may have spare room
// at its end, so the size member decides: 4 slots with a size of 3 give the first three items, and
// a size of 5 is refused.
std::span<const StreamValue> GraphReader::ListItems(const StreamValue& value) {
  if (IsNull(value) || table_.RecordOf(value).kind == StreamRecord::Kind::Array) return ArrayItems(value);
  const StreamRecord& list = InstanceOf(value, kListClass);
  const std::span<const StreamValue> items = ArrayItems(Member(list, kListItems));
  const int size = ToInt(Member(list, kListSize));
  if (size < 0 || size > std::ssize(items)) throw BadStream("a list is longer than its array");
  return items.first(size);
}

// For each member of the stream's class, the field that takes it; null where there is none.
const std::vector<const FieldInfo*>& GraphReader::FieldsFor(const StreamClass& declared, const TypeInfo& type) {
  const auto [entry, isNew] = fields_.try_emplace({&declared, &type});
  if (!isNew) return entry->second;
  for (const std::string_view name : declared.memberNames) {
    const FieldInfo* field = type.FindField(name);
    if (!field && unknownMember_.empty()) unknownMember_ = type.name + "." + std::string(name);
    // A member whose field exists but is not saved is skipped too, without being reported as
    // unknown.
    entry->second.push_back(field && IsSaved(*field) ? field : nullptr);
  }
  return entry->second;
}

void GraphReader::Spend(size_t work) {
  // Compared before subtracting, as the unsigned budget would wrap round to a huge one.
  if (work > workLeft_) throw BadStream("the stream unfolds into too much");
  workLeft_ -= work;
}

void GraphReader::Grow(size_t bytes) {
  if (bytes > growthLeft_) throw BadStream("the stream would be too large to be written again");
  growthLeft_ -= bytes;
}

void GraphReader::Reach(int depth) {
  if (depth > kLongestChain) throw BadStream("a chain of records is too long");
  deepest_ = std::max(deepest_, depth);
}

}  // namespace engine::ObjectStream
