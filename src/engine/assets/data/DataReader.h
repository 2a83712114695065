#pragma once

#include <functional>

#include "engine/assets/data/Data.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Fills described values from data. A bad field is reported with file and line, and reading goes on with the next.
//
// A struct or class is a map of its fields, a list of them in order, or a lone value for its shorthand (or only) field.
// A Ref to a subclass is a map with the one key of that class: `{FieldSB: {...}}`. An asset is a name, or a map that
// makes one on the spot. A Handle is a node path, "@Folder/Template", or a map that makes a template on the spot.
class DataReader {
 public:
  // `scope` is the node whose component is being read, from which node paths start.
  explicit DataReader(Handle<Object> scope = nullptr) : scope_(scope) {}

  // Throws a DataError when `data` has the wrong shape altogether.
  void Read(const TypeInfo& type, void* value, const Data& data);
  // Needs TypeBuilder.h.
  template <class T>
  void Read(T& value, const Data& data);
  // The standard syntax, for a type with a Reader of its own that falls back on it.
  void ReadFields(const TypeInfo& type, void* value, const Data& data);
  // The same, but with `in: PATH` node paths start from that node.
  void ReadFieldsIn(const TypeInfo& type, void* value, const Data& data);

  // The class that `{Subclass: {...}}` names and its fields; else `declared` and all of `data`.
  static std::pair<const TypeInfo*, const Data*> ChooseClass(const TypeInfo& declared, const Data& data);

  Handle<Object> Scope() const { return scope_; }

  // Lets fields described with Names(kind) be looked up by the data check. Empty strings pass.
  static void AddNameKind(const std::string& kind, std::function<bool(const std::string&)> exists);
  // The same for a name that a Reader found.
  static void ExpectName(std::string_view kind, const Data& name);

  // From now on, names and the Check methods of what is read are noted for RunChecks.
  static void EnableChecks();
  static void RunChecks();
  // Runs `load` and then the checks of what it read that the start runs too (CheckedBy::AlsoStart), and leaves the
  // checks as they were. Within the data check it only loads, since that check runs them all.
  static void RunStartChecks(const std::function<void()>& load);
  // Whether any value of the type was read from data so far.
  static bool WasRead(const TypeInfo& type);

 private:
  void ReadField(const FieldInfo& field, void* owner, const Data& data);
  void ReadAbsentField(const FieldInfo& field, void* owner, const Data& ownerData);
  void BindNumberedNodes(const FieldInfo& field, void* list);
  void ReadList(const TypeInfo& type, void* list, const Data& data);
  void ReadMap(const TypeInfo& type, void* map, const Data& data);
  void ReadRef(const TypeInfo& type, void* ref, const Data& data);

  Handle<Object> scope_;
};

template <class T>
const TypeInfo& DescriptionOf();

template <class T>
void DataReader::Read(T& value, const Data& data) {
  Read(DescriptionOf<T>(), AddressOf(value), data);
}

}  // namespace engine
