#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage {

class ModelOnSceneBase : public Component {
 public:
  static void Describe(TypeBuilder<ModelOnSceneBase>& type);
  // Makes each registered scene singleton that no loaded scene holds.
  static void OnLoad();
};

// A component of which exactly one lives, across scene loads. A second one destroys its node when it is created.
template <class T>
class ModelOnScene : public ModelOnSceneBase {
 public:
  static inline Handle<T> Instance;

 protected:
  void OnCreated() override {
    if (Instance) return GetNode()->DestroyNow();
    Instance = static_cast<T*>(this);
    GetNode()->KeepAcrossScenes();
  }
};

}  // namespace VellPackage
