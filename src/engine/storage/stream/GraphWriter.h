#pragma once

#include <deque>
#include <unordered_map>

#include "engine/storage/stream/RecordWriter.h"

namespace engine::ObjectStream {

// Walks described values and writes them as records: strings, structs and enumerations in place, everything else as a
// reference to a record that follows later.
class GraphWriter {
 public:
  Bytes Write(const Object& root) &&;

 private:
  // A record that has been referred to and is still to be written.
  struct Pending {
    int32_t id;
    const TypeInfo* type;
    void* value;
    bool asArray;  // of a list its items, of a map its pairs
  };
  // What is worked out once for each type.
  struct Layout {
    ClassDeclaration declaration;
    std::vector<const FieldInfo*> fields;
    StreamType item;        // List, Map
    ClassDeclaration pair;  // Map
  };

  Layout& LayoutOf(const TypeInfo& type);
  static Layout DeclareFields(const TypeInfo& type);
  static Layout DeclareList(const TypeInfo& type);
  static Layout DeclareMap(const TypeInfo& type);

  void WriteValue(const TypeInfo& type, void* value, bool asArray = false);
  void WriteOptional(const TypeInfo& type, void* optional, bool asArray);
  void WriteRef(const TypeInfo& type, void* ref, bool asArray);
  int32_t Postpone(const TypeInfo& type, void* value, bool asArray);

  void WriteRecord(const Pending& record);
  void WriteFields(int32_t id, const TypeInfo& type, void* value);
  void WriteList(const Pending& list);
  void WriteMap(const Pending& map);
  void WriteItems(const Pending& container);

  RecordWriter records_;
  std::deque<Pending> pending_;
  std::unordered_map<const void*, int32_t> sharedIds_;
  std::unordered_map<const TypeInfo*, Layout> layouts_;
};

}  // namespace engine::ObjectStream
