#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace VellPackage {

class ModelStableBase : public Asset {
 public:
  static void Describe(TypeBuilder<ModelStableBase>& type);
  // Runs after the models and the tables have loaded.
  static void OnLoad();

  virtual void Init() = 0;
};

// An asset in the folder "Model" that holds state of the running game. Its owner sets and resets its fields.
template <class T>
class ModelStable : public ModelStableBase {
 public:
  static inline Handle<T> Instance;

  // A subclass calls this first.
  void Init() override {
    ResetValue();
    Instance = static_cast<T*>(this);
  }
  void OnDisabled() override { ResetValue(); }

 protected:
  void ResetValue() {}
};

}  // namespace VellPackage
