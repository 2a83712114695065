#pragma once

#include "core/Prelude.h"
#include "engine/fsm/FsmAction.h"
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

// Loads or unloads bundles on entering its state. It does not wait for queued loads.
class PMAssetBundle : public FsmAction {
 public:
  enum class ActionType { Load, Unload };

  static void Describe(TypeBuilder<PMAssetBundle>& type);

  ActionType actionType = ActionType::Load;
  std::vector<std::string> assetBundleName;
  bool isAsyncMode = false;
  bool preloadAllAsset = false;
  bool unloadAllLoadedAsset = false;

 protected:
  void OnEnter() override;

 private:
  void Load(const std::string& name);
  void LoadCallback(Ref<Bundle> bundle);
};

void Describe(EnumBuilder<PMAssetBundle::ActionType>& type);

}  // namespace VellPackage
