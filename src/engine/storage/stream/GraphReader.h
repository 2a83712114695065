#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/reflect/TypeInfo.h"
#include "engine/storage/stream/RecordTable.h"

namespace engine::ObjectStream {

// Builds described values from a stream's records. The program's field types lead and the stream has to fit them, so a
// stream can never have anything made that its place does not allow. Throws BadStream.
class GraphReader {
 public:
  explicit GraphReader(ByteView bytes);

  std::shared_ptr<Object> ReadRoot(const TypeInfo& type);
  // "Class.member" for the first member that no field of its class takes; empty when there was none.
  const std::string& UnknownMember() const { return unknownMember_; }

 private:
  // A record that Refs share.
  struct Shared {
    std::shared_ptr<void> value;
    const TypeInfo* type = nullptr;
    int height = 0;  // of the longest chain of values that hangs from it
    bool isBeingRead = false;
  };

  void Read(const TypeInfo& type, void* target, const StreamValue& value);
  void ReadByKind(const TypeInfo& type, void* target, const StreamValue& value);
  void ReadString(std::string& target, const StreamValue& value);
  void ReadFields(const TypeInfo& type, void* target, const StreamValue& value);
  void ReadList(const TypeInfo& type, void* list, const StreamValue& value);
  void ReadMap(const TypeInfo& type, void* map, const StreamValue& value);
  std::shared_ptr<void> ReadShared(const TypeInfo& declared, const StreamValue& value);
  Shared MakeShared(const TypeInfo& declared, const StreamRecord& record);

  const StreamRecord& InstanceOf(const StreamValue& value, std::string_view className);
  const StreamValue& Member(const StreamRecord& instance, std::string_view name) const;
  std::span<const StreamValue> ArrayItems(const StreamValue& value) const;
  std::span<const StreamValue> ListItems(const StreamValue& value);
  const std::vector<const FieldInfo*>& FieldsFor(const StreamClass& declared, const TypeInfo& type);

  void Spend(size_t work);
  void Grow(size_t bytes);
  void Reach(int depth);

  RecordTable table_;
  std::unordered_map<const StreamRecord*, Shared> shared_;
  std::map<std::pair<const StreamClass*, const TypeInfo*>, std::vector<const FieldInfo*>> fields_;
  size_t workLeft_;
  size_t growthLeft_;  // bytes that what is read may still take when it is written again
  std::string unknownMember_;
  int depth_ = 0;
  int deepest_ = 0;
};

}  // namespace engine::ObjectStream
