#pragma once

#include <vector>

#include "engine/base/Handle.h"

namespace engine {

// The components of one kind that an engine system works on, oldest first. They join and leave in their own hooks.
template <class T>
class Roster {
 public:
  static void Join(T* member) { members_.push_back(member); }
  static void Leave(T* member) { std::erase(members_, member); }

  // For walks that run no game code.
  static const std::vector<T*>& Members() { return members_; }
  static std::vector<Handle<T>> Snapshot() { return {members_.begin(), members_.end()}; }

 private:
  static inline std::vector<T*> members_;
};

}  // namespace engine
