#pragma once

#include <set>
#include <string>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// Walks the saved members of a value as a save writes them, each record once, and names each as the stream does: a
// record by its class ("TeamVal.pitcher"), a shared list or map by the member that holds it, a map's keys with ".key".
// Missing records are passed over.
class SavedWalk {
 public:
  virtual ~SavedWalk() = default;
  // For a class, its run-time type.
  void Walk(const TypeInfo& type, void* value);

 protected:
  // Each saved member, before its contents are walked: its field, the value whose field it is, its value, its name.
  virtual void OnMember(const FieldInfo&, void* /*owner*/, void* /*member*/, const std::string& /*name*/) {}
  // Each number, text, enumeration and the like, of a member or of a list's item.
  virtual void OnPlain(const TypeInfo&, void* /*value*/, const std::string& /*name*/) {}
  // Ends the walk once the running call returns.
  void Stop() { stopped_ = true; }

 private:
  void Fields(const TypeInfo& type, void* value, const std::string& owner);
  void Value(const TypeInfo& type, void* value, const std::string& name);
  void Referent(const TypeInfo& type, void* value, const std::string& name);
  void Items(const TypeInfo& type, void* value, const std::string& name);

  std::set<const void*> seen_;
  bool stopped_ = false;
};

}  // namespace engine
