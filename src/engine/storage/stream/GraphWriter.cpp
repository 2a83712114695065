/*
 * Writes an object and what hangs from it as a stream of records, breadth first. Write queues the
 * root and then works through pending_. Structs, enums and map pairs are written in place, while
 * classes, lists and maps leave a reference with a fresh id and join the queue. LayoutOf keeps one
 * declaration for each type, and sharedIds_ gives a record that several Refs share a single id.
 * Queued entries point into the live values, so these must not change until Write returns, and the
 * writer is used up by then.
 */
#include "engine/storage/stream/GraphWriter.h"

#include "engine/base/Fault.h"

namespace engine::ObjectStream {
namespace {

StreamType Int32() { return StreamType::OfPrimitive(Primitive::Int32); }

// Goes by the object's run-time class, so a derived record is saved with its own fields.
const TypeInfo& RegisteredTypeOf(const Object& object) {
  const TypeInfo* type = Types::Find(typeid(object));
  if (!type || !type->registered) Fail("cannot save " + Demangle(typeid(object).name()) + ", which is not registered");
  return *type;
}

}  // namespace

Bytes GraphWriter::Write(const Object& root) && {
  // Without this entry, a Ref to the root would queue it a second time under another id.
  sharedIds_[&root] = RecordWriter::kRootId;
  pending_.push_back({RecordWriter::kRootId, &RegisteredTypeOf(root), AddressOf(root), false});
  // The front entry is popped only once it is written, because WriteRecord reads it by reference
  // while adding others at the back.
  for (; !pending_.empty(); pending_.pop_front()) WriteRecord(pending_.front());
  return std::move(records_).Finish();
}

GraphWriter::Layout& GraphWriter::LayoutOf(const TypeInfo& type) {
  const auto [entry, isNew] = layouts_.try_emplace(&type);
  if (isNew) {
    entry->second = type.kind == TypeKind::List  ? DeclareList(type)
                    : type.kind == TypeKind::Map ? DeclareMap(type)
                                                 : DeclareFields(type);
    // Set last, since the assignment above replaces the whole layout.
    entry->second.declaration.type = StreamType::Of(type);
  }
  return entry->second;
}

// Values are written without names, so `fields` and the declared members must keep the same order.
GraphWriter::Layout GraphWriter::DeclareFields(const TypeInfo& type) {
  Layout layout;
  if (type.kind == TypeKind::Enum) layout.declaration.members = {{kEnumValue, Int32()}};
  for (const FieldInfo& field : type.fields) {
    if (!IsSaved(field)) continue;
    layout.fields.push_back(&field);
    layout.declaration.members.push_back({field.name, StreamType::Of(field.type(), field.array)});
  }
  return layout;
}

GraphWriter::Layout GraphWriter::DeclareList(const TypeInfo& type) {
  Layout layout;
  layout.item = StreamType::Of(type.element());
  layout.declaration.members = {{kListItems, layout.item.ArrayOfThis()}, {kListSize, Int32()}, {"_version", Int32()}};
  return layout;
}

// WriteMap writes its four values in the order of the members declared here. Pairs have no
// TypeInfo, so their declaration is kept in the map's layout.
GraphWriter::Layout GraphWriter::DeclareMap(const TypeInfo& type) {
  const StreamType key = StreamType::Of(type.key());
  const StreamType value = StreamType::Of(type.element());
  const StreamType comparer = StreamType::OfGeneric("System.Collections.Generic.IEqualityComparer`1", {key});
  Layout layout;
  layout.item = StreamType::OfGeneric(kPairClass, {key, value});
  layout.pair = {layout.item, {{kPairKey, key}, {kPairValue, value}}};
  layout.declaration.members = {
      {"Version", Int32()}, {"Comparer", comparer}, {"HashSize", Int32()}, {kMapPairs, layout.item.ArrayOfThis()}};
  return layout;
}

void GraphWriter::WriteValue(const TypeInfo& type, void* value, bool asArray) {
  switch (type.kind) {
    case TypeKind::String: return records_.WriteString(*static_cast<const std::string*>(value));
    case TypeKind::Enum:
      // Records written in place take a negated id, and those that a reference leads to a positive
      // one. Both draw on NewId, so no number is used twice.
      records_.StartClass(-records_.NewId(), LayoutOf(type).declaration);
      return records_.WriteInt(type.access.getInt(value));
    case TypeKind::Struct: return WriteFields(-records_.NewId(), type, value);
    case TypeKind::Class:
    case TypeKind::List:
    // Only a list can be written as a bare array; for a map the flag is dropped.
    case TypeKind::Map: return records_.WriteReference(Postpone(type, value, asArray && type.kind == TypeKind::List));
    case TypeKind::Optional: return WriteOptional(type, value, asArray);
    case TypeKind::Ref: return WriteRef(type, value, asArray);
    default: return records_.WriteBare(PrimitiveOf(type), value);
  }
}

void GraphWriter::WriteOptional(const TypeInfo& type, void* optional, bool asArray) {
  if (type.access.size(optional) == 0) return records_.WriteNull();
  const Primitive primitive = PrimitiveOf(type.element());
  void* value = type.access.item(optional, 0);
  // A primitive is boxed here, for the same place may also hold a null.
  primitive == Primitive::None ? WriteValue(type.element(), value, asArray) : records_.WriteBoxed(primitive, value);
}

void GraphWriter::WriteRef(const TypeInfo& type, void* ref, bool asArray) {
  void* value = type.access.getShared(ref).get();
  if (!value) return records_.WriteNull();
  const auto [entry, isNew] = sharedIds_.try_emplace(value);
  if (isNew) {
    const TypeInfo& declared = type.element();
    const TypeInfo& actual = declared.kind == TypeKind::Class ? RegisteredTypeOf(*ValueAt<Object>(value)) : declared;
    // The first Ref to reach a list settles its form, and later ones get the same id even if their
    // field asks for the other. GraphReader's ListItems takes both.
    entry->second = Postpone(actual, value, asArray && actual.kind == TypeKind::List);
  }
  records_.WriteReference(entry->second);
}

int32_t GraphWriter::Postpone(const TypeInfo& type, void* value, bool asArray) {
  return pending_.emplace_back(Pending{records_.NewId(), &type, value, asArray}).id;
}

void GraphWriter::WriteRecord(const Pending& record) {
  // Checked before the kind, because the array of a list or map is queued with the container's own
  // type and differs by this flag alone.
  if (record.asArray) return WriteItems(record);
  switch (record.type->kind) {
    case TypeKind::List: return WriteList(record);
    case TypeKind::Map: return WriteMap(record);
    case TypeKind::Struct:
    case TypeKind::Class: return WriteFields(record.id, *record.type, record.value);
    default: Fail("cannot save a shared " + record.type->name);
  }
}

void GraphWriter::WriteFields(int32_t id, const TypeInfo& type, void* value) {
  Layout& layout = LayoutOf(type);
  records_.StartClass(id, layout.declaration);
  for (const FieldInfo* field : layout.fields) WriteValue(field->type(), field->access(value), field->array);
}

// A list takes two records. One of 3 items writes a reference to its array, then 3, then 0, in the
// order that DeclareList sets; the array follows later from the queue.
void GraphWriter::WriteList(const Pending& list) {
  records_.StartClass(list.id, LayoutOf(*list.type).declaration);
  records_.WriteReference(Postpone(*list.type, list.value, /*asArray=*/true));
  records_.WriteInt(static_cast<int32_t>(list.type->access.size(list.value)));
  records_.WriteInt(0);  // _version
}

void GraphWriter::WriteMap(const Pending& map) {
  records_.StartClass(map.id, LayoutOf(*map.type).declaration);
  records_.WriteInt(0);  // Version
  records_.WriteNull();  // Comparer: the default one
  records_.WriteInt(static_cast<int32_t>(map.type->access.size(map.value)));
  records_.WriteReference(Postpone(*map.type, map.value, /*asArray=*/true));
}

// Exactly `count` items must follow StartArray. For a map each item is a pair record that holds
// the key and then the value, as DeclareMap lays it out.
void GraphWriter::WriteItems(const Pending& container) {
  const TypeInfo& type = *container.type;
  const TypeInfo& element = type.element();
  Layout& layout = LayoutOf(type);
  const size_t count = type.access.size(container.value);
  records_.StartArray(container.id, layout.item, count);
  for (size_t i = 0; i < count; ++i) {
    if (type.kind == TypeKind::Map) {
      records_.StartClass(-records_.NewId(), layout.pair);
      WriteValue(type.key(), type.access.key(container.value, i));
    }
    WriteValue(element, type.access.item(container.value, i));
  }
}

}  // namespace engine::ObjectStream
