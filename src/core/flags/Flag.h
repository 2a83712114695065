#pragma once

#include "core/Prelude.h"

namespace VellPackage {

// One saved flag. A flag of 0, or of the empty text, is never stored.
template <class Value>
struct BasicFlagEntity {
  std::string key;
  Value value = Value();

  static void Describe(TypeBuilder<BasicFlagEntity>& type);
  bool operator==(const BasicFlagEntity&) const = default;
};

// Whatever keeps flags, in the order they were first set. An implementer is also an Object.
template <class Value>
class BasicFlagStore {
 public:
  virtual std::vector<BasicFlagEntity<Value>>& FlagArray() = 0;

 protected:
  virtual ~BasicFlagStore() = default;
};

// Named values in a store, which it holds weakly. Without a store every flag reads as unset and nothing is written.
template <class Value>
class BasicFlag {
 public:
  using Store = BasicFlagStore<Value>;

  // The flags of the running career.
  static inline Ref<BasicFlag> Instance;

  BasicFlag() = default;
  explicit BasicFlag(Handle<Store> store) : _flag(store) {}
  void Init(Handle<Store> store) { _flag = store; }

  Value GetFlag(std::string_view flagName) const;
  // Setting 0, or the empty text, removes the flag.
  void SetFlag(std::string_view flagName, Value value);
  void RemoveFlag(std::string_view flagName);

 private:
  BasicFlagEntity<Value>* Find(std::string_view flagName) const;

  Handle<Store> _flag;
};

using FlagEntity = BasicFlagEntity<int>;
using IFlag = BasicFlagStore<int>;
using Flag = BasicFlag<int>;

using FlagStringEntity = BasicFlagEntity<std::string>;
using IFlagString = BasicFlagStore<std::string>;
using FlagString = BasicFlag<std::string>;

}  // namespace VellPackage
