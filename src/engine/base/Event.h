#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

// The listener list behind Event, free of argument types.
class ListenerList {
 public:
  void RemoveAllListener() { listeners_.reset(); }
  // Removes every listener of `owner`, its lambdas included.
  void RemoveListenersOf(const Object* owner);

 protected:
  struct Listener {
    ObjectId owner;                   // Unset for a static function.
    std::array<char, 16> function{};  // The bytes of the function or method pointer.
    std::shared_ptr<void> closure;
    void (*call)(const Listener&, Object* owner, const void* arguments) = nullptr;

    template <class Function>
    static Listener Of(const Object* owner, Function function) {
      static_assert(sizeof function <= sizeof(Listener::function));
      Listener listener;
      if (owner) listener.owner = owner->WeakId();
      std::memcpy(listener.function.data(), &function, sizeof function);
      return listener;
    }
    template <class Function>
    Function As() const {
      Function result;
      std::memcpy(&result, function.data(), sizeof result);
      return result;
    }
    bool IsSame(const Listener& other) const;
    bool IsOrphan() const;
    void Notify(const void* arguments) const;
  };

  bool Add(const Listener& listener);
  void Remove(const Listener& listener);
  void NotifyAll(const void* arguments) const;
  void NotifyNewest(const void* arguments) const;

 private:
  void RemoveIf(const std::function<bool(const Listener&)>& matches);

  // Replaced, never changed, so that a running Raise keeps its own snapshot.
  std::shared_ptr<const std::vector<Listener>> listeners_;
};

// Listeners are called in the order they were added. Each holds its object weakly and ends with it. Adding the same
// method of the same object again does nothing and answers false. Changes made during a Raise count from the next one.
template <class... Args>
class Event : public ListenerList {
 public:
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  bool AddListener(T* object, Method method) {
    Listener listener = Listener::Of(object, method);
    listener.call = [](const Listener& self, Object* owner, const void* arguments) {
      std::apply([&](const Args&... args) { (static_cast<T*>(owner)->*self.As<Method>())(args...); },
                 Unpack(arguments));
    };
    return Add(listener);
  }

  template <class Function>
  requires std::is_function_v<Function>
  bool AddListener(Function* function) {
    Listener listener = Listener::Of(nullptr, function);
    listener.call = [](const Listener& self, Object*, const void* arguments) {
      std::apply(self.As<Function*>(), Unpack(arguments));
    };
    return function && Add(listener);
  }

  // A lambda never equals another listener. It ends with `owner`; with a null owner it stays.
  template <class Call>
  requires std::is_class_v<Call>
  bool AddListener(const Object* owner, Call call) {
    Listener listener = Listener::Of(owner, nullptr);
    listener.closure = std::make_shared<Call>(std::move(call));
    listener.call = [](const Listener& self, Object*, const void* arguments) {
      std::apply(*static_cast<Call*>(self.closure.get()), Unpack(arguments));
    };
    return Add(listener);
  }

  template <class Method>
  void RemoveListener(const Object* object, Method method) {
    Remove(Listener::Of(object, method));
  }
  template <class Function>
  void RemoveListener(Function* function) {
    Remove(Listener::Of(nullptr, function));
  }

  void Raise(Args... args) const {
    const Arguments arguments(args...);
    NotifyAll(&arguments);
  }
  // Calls only the listener added last.
  void RaiseNewest(Args... args) const {
    const Arguments arguments(args...);
    NotifyNewest(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;
  static const Arguments& Unpack(const void* arguments) { return *static_cast<const Arguments*>(arguments); }
};

}  // namespace engine
