#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

// Each kind of data asset is a plain base, which loads the folder, and a typed base, which holds the statics.
namespace VellPackage {

class ModelBase : public Asset {
 public:
  static void Describe(TypeBuilder<ModelBase>& type);
  static void OnLoad();

  virtual void Init() = 0;
};

// A singleton data asset in the folder "Model".
template <class T>
class Model : public ModelBase {
 public:
  static inline const T* Instance = nullptr;

  void Init() override { Instance = static_cast<T*>(this); }
};

}  // namespace VellPackage
