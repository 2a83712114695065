#pragma once

#include <memory>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

// Shared ownership of a record, compared by identity. Identity survives saving, loading and cloning. Going through an
// empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : pointer_(other.Shared()) {}

  T* Get() const { return pointer_.get(); }
  T* operator->() const {
    if (!pointer_) FailEmptyReference(typeid(T*));
    return pointer_.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return pointer_ != nullptr; }

  // Empty when the record is no U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(pointer_));
  }
  const std::shared_ptr<T>& Shared() const { return pointer_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return pointer_ == other.Shared();
  }
  bool operator==(const T* record) const { return pointer_.get() == record; }

 private:
  std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// The base of saved classes that have an identity or subclasses. Plain values are structs and need no base.
class Record : public Object, public std::enable_shared_from_this<Record> {};

// The Ref of a record made by MakeRef, loading or cloning. Not available inside its constructor.
template <class T>
Ref<T> RefOf(T* record) {
  return record ? Ref<T>(std::static_pointer_cast<T>(record->shared_from_this())) : nullptr;
}

// A list that several owners share, or that can be absent as well as empty.
template <class T>
using SharedList = Ref<std::vector<T>>;

}  // namespace engine
