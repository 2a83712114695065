#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Bundle;
class MeshRenderer;
}  // namespace engine

namespace VellPackage {

// Gives a renderer a material from a bundle. Nothing changes when there is no such bundle.
class AssignABundleMat : public Component {
 public:
  static void Describe(TypeBuilder<AssignABundleMat>& type);

  Handle<MeshRenderer> render;
  std::string bundleName, matName;

 protected:
  void OnCreated() override;
};

// The same for each material slot. A mesh has one slot, which takes the first entry and is emptied when that is
// missing.
class AssignABundleMatList : public Component {
 public:
  struct Info {
    std::string bundleName, matName;

    static void Describe(TypeBuilder<Info>& type);
  };

  static void Describe(TypeBuilder<AssignABundleMatList>& type);

  Handle<MeshRenderer> render;
  std::vector<Info> info;

 protected:
  void OnCreated() override;
};

}  // namespace VellPackage
