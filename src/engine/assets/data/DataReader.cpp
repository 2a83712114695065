/*
 * Walks a type's description and a Data tree side by side and writes what it finds through the
 * type's access functions. Read picks the way by the kind of type and comes back to itself for
 * elements and fields. ReadFields first handles the values that data gives, then tries to bind the
 * fields left out to nodes of the scope. Errors are caught around each field, list item and map
 * entry, so the neighbours are still read. While checks are enabled, objects and names are queued
 * in one shared Checks, which RunChecks empties.
 */
#include "engine/assets/data/DataReader.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/Asset.h"
#include "engine/scene/templates/Templates.h"

namespace engine {
namespace {

struct Checks {
  bool enabled = false;
  // Only the start's checks, and no names, since the services that know them have not started.
  bool isStart = false;
  // Keyed by kind; each function tells whether a name of that kind exists.
  std::map<std::string, std::function<bool(const std::string&)>, std::less<>> nameKinds;
  std::vector<std::pair<std::string, Data>> names;
  // Handles rather than pointers, since an object may be gone by the time RunChecks reaches it.
  std::vector<std::pair<Handle<Object>, Data>> objects;
  std::set<const TypeInfo*> typesRead;
};

Checks& TheChecks() {
  static auto* checks = new Checks;
  return *checks;
}

// Collects the faults that the checks raise and reports them again at `place`, which knows the
// file and line. The inner block ends the capture first, so that these reports are not captured
// too.
void RunOwnChecks(const TypeInfo& type, void* value, const Data& place) {
  std::vector<std::string> findings;
  {
    const FaultCapture capture;
    for (const TypeCheck& check : type.checks) {
      if (!TheChecks().isStart || check.by == CheckedBy::AlsoStart) Guarded("check", [&] { check.run(value); });
    }
    findings = capture.Faults();
  }
  for (const std::string& finding : findings) place.Report(finding);
}

// Objects that stay where they are get checked at the end, when they can look at other data; values at once.
void NoteForChecks(const TypeInfo& type, void* value, const Data& data) {
  TheChecks().typesRead.insert(&type);
  if (type.checks.empty()) return;
  if (type.kind != TypeKind::Class) return RunOwnChecks(type, value, data);
  TheChecks().objects.emplace_back(static_cast<Object*>(value), data.Derive(Data::Kind::Null));
}

// Searches from the back, so of several marked fields the last one wins. Without a mark, a sole
// field serves: for `enabled` and `speed`, `first` is 1 and the size 2, which gives `speed`; for
// `enabled` alone the size is 1, not 2, which gives null.
const FieldInfo* ShorthandOf(const TypeInfo& type) {
  const auto marked = std::find_if(type.fields.rbegin(), type.fields.rend(), [](auto& f) { return f.shorthand; });
  if (marked != type.fields.rend()) return &*marked;
  // Every component has the field `enabled`, which does not count.
  const size_t first = !type.fields.empty() && type.fields[0].name == "enabled";
  return type.fields.size() == first + 1 ? &type.fields[first] : nullptr;
}

// Pairs each given value with its field, reporting those that have none.
std::vector<std::pair<const FieldInfo*, const Data*>> MatchFields(const TypeInfo& type, const Data& data) {
  std::vector<std::pair<const FieldInfo*, const Data*>> matches;
  const FieldInfo* shorthand = ShorthandOf(type);
  if (data.IsMap()) {
    for (const Data& entry : data.Items()) {
      // An entry with an empty key is meant for the shorthand field.
      const FieldInfo* field = entry.Key().empty() ? shorthand : type.FindField(entry.Key());
      if (field) {
        matches.emplace_back(field, &entry);
      } else {
        entry.Report(type.name + " has no such field");
      }
    }
  } else if (data.IsList() && !(shorthand && (type.kind == TypeKind::Class || type.fields.size() == 1 ||
                                              shorthand->type().kind == TypeKind::List))) {
    // Here the list gives fields in order: [1, 2] for a struct of x, y and z without a shorthand
    // sets x and y and leaves z absent. A list goes whole to the shorthand instead when the type
    // is a class, has one field, or has a list as its shorthand.
    if (data.Items().size() > type.fields.size()) data.Fail("too many values for " + type.name);
    for (size_t i = 0; i < data.Items().size(); ++i) matches.emplace_back(&type.fields[i], &data.Items()[i]);
  } else if (!data.IsNull()) {
    if (!shorthand) data.Fail("expected the fields of " + type.name);
    matches.emplace_back(shorthand, &data);
  }
  return matches;
}

bool IsReference(const TypeInfo& type) { return type.kind == TypeKind::Handle || type.kind == TypeKind::Asset; }

void ExpectSize(const FieldInfo& field, void* value, const Data& place) {
  // A negative size means that any number of entries will do.
  if (field.size < 0) return;
  const size_t size = field.type().access.size(value);
  if (size == static_cast<size_t>(field.size)) return;
  place.Report(std::string(field.name) + " needs " + std::to_string(field.size) + " entries, not " +
               std::to_string(size));
}

int ReadEnum(const TypeInfo& type, const Data& data) {
  if (data.IsNumber()) return data.AsInt();
  if (const std::optional<int> value = type.FindValue(data.AsString())) return *value;
  // Data may begin a member's name in lower case.
  std::string name = data.AsString();
  // Turns "left" into "Left". The cast to unsigned char is needed because toupper is undefined for
  // negative values, which a plain char can hold.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (const std::optional<int> value = type.FindValue(name)) return *value;
  std::string members;
  for (const EnumValue& member : type.values) members += " " + std::string(member.name);
  data.Fail("\"" + data.AsString() + "\" is no " + type.name + "; those are:" + members);
}

Asset* ReadAsset(const TypeInfo& type, const Data& data) {
  // A scalar names an existing asset; a map or list describes a new one.
  if (!data.IsScalar()) return Assets::Make(type, data);
  Asset* asset = Assets::Find(type, data.AsString());
  if (!asset) data.Fail("no such " + type.name + ": " + data.AsString());
  return asset;
}

// Makes a function that offers an object to the handle and tells whether the handle took it. It
// keeps the bare pointer and a reference to the type, so it must not outlive either.
std::function<bool(Object*)> Accepting(const TypeInfo& handleType, void* handle) {
  return [&handleType, handle](Object* object) { return handleType.access.setObject(handle, object); };
}

}  // namespace

void DataReader::Read(const TypeInfo& type, void* value, const Data& data) {
  // Null is settled before a type's own reader gets its turn: it empties strings and references.
  if (type.kind == TypeKind::String && data.IsNull()) return static_cast<std::string*>(value)->clear();
  if (IsReference(type) && data.IsNull()) return void(type.access.setObject(value, nullptr));

  if (type.read) {
    type.read(value, data, *this);
  } else if (type.kind == TypeKind::Enum) {
    type.access.setInt(value, ReadEnum(type, data));
  } else if (type.kind == TypeKind::List) {
    ReadList(type, value, data);
  } else if (type.kind == TypeKind::Map) {
    ReadMap(type, value, data);
  } else if (type.kind == TypeKind::Optional) {
    // Resizes to 0 or 1, so null clears the optional and anything else makes room for the one item
    // read next.
    type.access.resize(value, !data.IsNull());
    if (!data.IsNull()) Read(type.element(), type.access.item(value, 0), data);
  } else if (type.kind == TypeKind::Ref) {
    ReadRef(type, value, data);
  } else if (type.kind == TypeKind::Handle) {
    type.access.setObject(value, Templates::Resolve(data, scope_.As<Node>(), Accepting(type, value)));
  } else if (type.kind == TypeKind::Asset) {
    type.access.setObject(value, ReadAsset(type.element(), data));
  } else {
    ReadFields(type, value, data);
  }
  // These run once the value is filled and before it is noted, so the checks that NoteForChecks
  // runs at once see their results. An error thrown above skips both.
  for (const auto afterLoad : type.afterLoad) afterLoad(value);
  if (TheChecks().enabled) NoteForChecks(type, value, data);
}

void DataReader::ReadFieldsIn(const TypeInfo& type, void* value, const Data& data) {
  // A copy, so that taking out `in` leaves the caller's tree whole and ReadFields does not meet it
  // as an unknown field.
  Data fields = data;
  const Data place = fields.Take("in");
  Handle<Node> scope = scope_.As<Node>();
  if (!place.IsNull()) Read(scope, place);
  // A second reader carries the new scope, so that this one keeps its own. The path itself was
  // resolved from the old scope.
  DataReader(scope).ReadFields(type, value, fields);
}

void DataReader::ReadFields(const TypeInfo& type, void* value, const Data& data) {
  // A field whose value fails to read still counts as matched, so it gets one report and is not
  // treated as absent as well.
  const auto matches = MatchFields(type, data);
  for (const auto& match : matches)
    ReportingErrors(*match.second, [&] { ReadField(*match.first, value, *match.second); });
  for (const FieldInfo& field : type.fields) {
    if (std::ranges::any_of(matches, [&](const auto& match) { return match.first == &field; })) continue;
    ReportingErrors(data, [&] { ReadAbsentField(field, value, data); });
  }
}

void DataReader::ReadField(const FieldInfo& field, void* owner, const Data& data) {
  const TypeInfo& type = field.type();
  void* const value = field.access(owner);
  if (!field.optional) {
    const bool holdsReferences = IsReference(type.kind == TypeKind::List ? type.element() : type);
    // Looks for gaps before anything is written. For a list, each item counts: [A, null] fails as
    // a whole and leaves the field as it was.
    const bool hasGap = IsReference(type) ? data.IsNull() : std::ranges::any_of(data.Items(), &Data::IsNull);
    if (holdsReferences && hasGap) data.Fail("a required reference is empty");
  }
  Read(type, value, data);
  ExpectSize(field, value, data);
  if (!field.nameKind.empty()) ExpectName(field.nameKind, data);
}

void DataReader::ReadAbsentField(const FieldInfo& field, void* owner, const Data& ownerData) {
  const TypeInfo& type = field.type();
  void* const value = field.access(owner);
  const Handle<Node> scope = scope_.As<Node>();
  // Only a handle that is still empty is bound, to a node with the field's own name, so one set
  // beforehand stays.
  if (type.kind == TypeKind::Handle && scope && !type.access.getObject(value)) {
    type.access.setObject(value, Templates::ResolveByName(field.name, scope, Accepting(type, value)));
  } else if (type.kind == TypeKind::List && type.element().kind == TypeKind::Handle && scope) {
    BindNumberedNodes(field, value);
  }
  if (field.optional) return;

  // Comes after the binding by name, so only what neither data nor the scope provided is reported.
  if (IsReference(type) && !type.access.getObject(value)) {
    ownerData.Fail("the required field " + std::string(field.name) + " (" + type.element().name + ") is not bound");
  }
  const bool isNested = type.kind == TypeKind::Struct || type.kind == TypeKind::Class;
  // Reading a nested value from null makes all of its fields absent, so its own references are
  // bound or reported in turn. Types with their own reader are left alone.
  if (isNested && !type.read) ReadFields(type, value, ownerData.Derive(Data::Kind::Null));
  if (type.kind == TypeKind::List) ExpectSize(field, value, ownerData);
}

// A list of references that data leaves out takes the nodes named like it with 0, 1, 2 and so on appended.
void DataReader::BindNumberedNodes(const FieldInfo& field, void* list) {
  const ValueAccess& access = field.type().access;
  const TypeInfo& element = field.type().element();
  // Each node is tried on a spare handle first, so the list grows only for nodes that fit. With
  // slot0, slot1 and slot3 in the scope, the list gets two entries, since the search stops at
  // slot2. If slot0 is missing, the list stays untouched.
  const std::shared_ptr<void> probe = element.makeShared();
  for (size_t i = 0;; ++i) {
    const std::string name = std::string(field.name) + std::to_string(i);
    Object* object = Templates::ResolveByName(name, scope_.As<Node>(), Accepting(element, probe.get()));
    if (!object) return;
    access.resize(list, i + 1);
    element.access.setObject(access.item(list, i), object);
  }
}

void DataReader::ReadList(const TypeInfo& type, void* list, const Data& data) {
  // A lone value is a list of one.
  const std::span<const Data> items = data.IsList() || data.IsNull() ? std::span(data.Items()) : std::span(&data, 1);
  // Going through zero drops the old items, so that none of their values shine through where data
  // leaves a field out.
  type.access.resize(list, 0);
  type.access.resize(list, items.size());
  // A list of fixed length ignores the resize: one of three given two items still has size 3 and
  // fails here.
  if (const size_t size = type.access.size(list); size != items.size()) {
    data.Fail("expected " + std::to_string(size) + " entries, not " + std::to_string(items.size()));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    ReportingErrors(items[i], [&] { Read(type.element(), type.access.item(list, i), items[i]); });
  }
}

void DataReader::ReadMap(const TypeInfo& type, void* map, const Data& data) {
  if (!data.IsMap() && !data.IsNull()) data.Fail("expected a map");
  type.access.resize(map, 0);
  for (const Data& entry : data.Items()) {
    ReportingErrors(entry, [&] {
      const std::shared_ptr<void> key = type.key().makeShared();
      // The key is read as a scalar of its own, so it can be of any type that Read knows. If that
      // fails, nothing has been inserted yet.
      Read(type.key(), key.get(), entry.Derive(Data::Kind::Scalar, entry.Key()));
      Read(type.element(), type.access.insert(map, key.get()), entry);
    });
  }
}

void DataReader::ReadRef(const TypeInfo& type, void* ref, const Data& data) {
  if (data.IsNull()) return type.access.setShared(ref, nullptr);
  const auto [actual, fields] = ChooseClass(type.element(), data);
  const std::shared_ptr<void> value = actual->makeShared();
  // Stored before it is filled, so an error in the data leaves a partly read object rather than
  // null.
  type.access.setShared(ref, value);
  Read(*actual, value.get(), *fields);
}

std::pair<const TypeInfo*, const Data*> DataReader::ChooseClass(const TypeInfo& declared, const Data& data) {
  std::pair choice(&declared, &data);
  // A map with one key may also be the declared class with a single field, so the key counts as a
  // class only if it names a kind of `declared`.
  if (declared.kind == TypeKind::Class && data.IsMap() && data.Items().size() == 1) {
    const TypeInfo* named = Types::FindByName(data.Items()[0].Key());
    if (named && named->IsA(declared)) choice = {named, &data.Items()[0]};
  }
  if (!choice.first->makeShared) data.Fail("expected a registered, concrete kind of " + declared.name);
  return choice;
}

void DataReader::AddNameKind(const std::string& kind, std::function<bool(const std::string&)> exists) {
  TheChecks().nameKinds[kind] = std::move(exists);
}

void DataReader::ExpectName(std::string_view kind, const Data& name) {
  if (!TheChecks().enabled || TheChecks().isStart) return;
  if (name.IsScalar() && !name.AsString().empty()) TheChecks().names.emplace_back(kind, name);
  // Descends into lists and maps, so a field that holds several names has each one noted.
  for (const Data& item : name.Items()) ExpectName(kind, item);
}

void DataReader::EnableChecks() { TheChecks().enabled = true; }

void DataReader::RunStartChecks(const std::function<void()>& load) {
  Checks& checks = TheChecks();
  if (checks.enabled) return load();
  checks.enabled = checks.isStart = true;
  load();
  // Must run before the flags are reset, since RunOwnChecks picks the checks by isStart and data
  // loaded by a check has to be noted too.
  RunChecks();
  checks.enabled = checks.isStart = false;
  checks.typesRead.clear();
}

bool DataReader::WasRead(const TypeInfo& type) { return TheChecks().typesRead.contains(&type); }

void DataReader::RunChecks() {
  Checks& checks = TheChecks();
  // Checking can load more data, which brings checks of its own.
  while (!checks.objects.empty() || !checks.names.empty()) {
    // The exchange takes the queue out first; checks that load data append to the emptied one,
    // which would otherwise upset this loop. The outer loop then picks those up.
    for (const auto& [object, place] : std::exchange(checks.objects, {})) {
      if (object) RunOwnChecks(TypeOf(*object), object.Get(), place);
    }
    for (const auto& [kind, name] : std::exchange(checks.names, {})) {
      const auto exists = checks.nameKinds.find(kind);
      if (exists == checks.nameKinds.end()) {
        ReportMissing("kind of name", kind);
      } else if (!exists->second(name.AsString())) {
        name.Report("unknown " + kind + " \"" + name.AsString() + "\"");
      }
    }
  }
}

}  // namespace engine
