#pragma once

#include "core/events/VellAction.h"

namespace VellPackage {

// A saved value that tells its listeners of every assignment, also of an equal value. Listeners are not saved.
template <class T>
class Observable {
 public:
  static void Describe(TypeBuilder<Observable>& type);

  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    _value = std::move(value);
    Raise();
  }
  void Raise() const { _onAction.Raise(_value); }

  // Takes what VellAction takes. A new listener is called at once with the current value.
  template <class... Listener>
  void AddListener(Listener... listener) {
    if (_onAction.AddListener(listener...)) _onAction.RaiseNewest(_value);
  }
  template <class... Listener>
  void RemoveListener(Listener... listener) {
    _onAction.RemoveListener(listener...);
  }
  void RemoveAllListener() { _onAction.RemoveAllListener(); }

 private:
  VellAction<T> _onAction;
  T _value = T();
};

using ObservableBool = Observable<bool>;
using ObservableInt = Observable<int>;
using ObservableLong = Observable<int64_t>;
using ObservableFloat = Observable<float>;
using ObservableDouble = Observable<double>;
using ObservableString = Observable<std::string>;
using ObservableVector2 = Observable<Vec2>;

}  // namespace VellPackage
