#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

[[noreturn]] void FailEmptyReference(const std::type_info& pointerType);

// A weak reference to an Object (or to an interface of one). It reads as empty once the object is destroyed, and going
// through an empty one throws. Pass it by value.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? AsObject(object)->WeakId() : ObjectId()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(Handle<U> other) : id_(other.Id()) {}

  // Null when empty. Do not store the pointer.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(id_.Resolve());
    } else {
      return dynamic_cast<T*>(id_.Resolve());
    }
  }
  T* operator->() const {
    T* object = Get();
    if (!object) FailEmptyReference(typeid(T*));
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return id_.Resolve() != nullptr; }

  // Empty when the object is no U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(id_.Resolve());
  }
  ObjectId Id() const { return id_; }

  // All empty handles are equal.
  template <class U>
  bool operator==(Handle<U> other) const {
    return id_.Resolve() == other.Id().Resolve();
  }
  bool operator==(const Object* object) const { return id_.Resolve() == object; }

 private:
  static const Object* AsObject(const T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return object;
    } else {
      return &dynamic_cast<const Object&>(*object);
    }
  }

  ObjectId id_;
};

using Action = std::function<void()>;

// A callback that does nothing once `owner` is destroyed: `Owned(this, [this] { Redraw(); })`.
template <class Call>
auto Owned(Handle<const Object> owner, Call call) {
  return [owner, call = std::move(call)](auto&&... args) mutable {
    if (owner) call(std::forward<decltype(args)>(args)...);
  };
}

// The same for a method: `Bind(this, &MenuShop::OnBought)`.
template <class T, class Class, class Result, class... Args>
auto Bind(T* object, Result (Class::*method)(Args...)) {
  return [owner = Handle<T>(object), method](Args... args) {
    if (owner) (owner.Get()->*method)(std::forward<Args>(args)...);
  };
}

}  // namespace engine
