/*
 * Lets scene components and a state machine action use bundles through AssetBundleManager. The two
 * components fetch a material once, in OnCreated, with a blocking load that leaves the bundle in
 * the manager's cache. The action loads or unloads a list of bundles and finishes in the same
 * call.
 */
#include "core/resources/BundleUsers.h"

#include "core/resources/AssetBundleManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace VellPackage {

void AssignABundleMat::Describe(TypeBuilder<AssignABundleMat>& type) {
  using T = AssignABundleMat;
  type.Base<Component>();
  type.Field<&T::render>().Optional();
  type.Fields<&T::bundleName, &T::matName>();
}

void AssignABundleMat::OnCreated() {
  // Without a renderer the bundle is not even opened.
  if (!render) return;
  const Ref<Bundle> bundle = AssetBundleManager::GetAssetBundleFromFile(bundleName);
  if (bundle) render->material = bundle->LoadAsset<Material>(matName);
}

void AssignABundleMatList::Info::Describe(TypeBuilder<Info>& type) { type.Fields<&Info::bundleName, &Info::matName>(); }

void AssignABundleMatList::Describe(TypeBuilder<AssignABundleMatList>& type) {
  type.Base<Component>();
  type.Field<&AssignABundleMatList::render>().Optional();
  type.Field<&AssignABundleMatList::info>();
}

void AssignABundleMatList::OnCreated() {
  if (!render) return;
  std::vector<const Material*> materials;
  for (const Info& slot : info) {
    const Ref<Bundle> bundle = AssetBundleManager::GetAssetBundleFromFile(slot.bundleName);
    // A missing bundle still adds an entry, so later ones do not move up: if the first of two is
    // missing, the slot gets null and not the second material.
    materials.push_back(bundle ? bundle->LoadAsset<Material>(slot.matName) : nullptr);
  }
  render->material = materials.empty() ? nullptr : materials.front();
}

void Describe(EnumBuilder<PMAssetBundle::ActionType>& type) {
  type.Values<PMAssetBundle::ActionType::Load, PMAssetBundle::ActionType::Unload>();
}

void PMAssetBundle::Describe(TypeBuilder<PMAssetBundle>& type) {
  using T = PMAssetBundle;
  type.Base<FsmAction>();
  type.Fields<&T::actionType, &T::assetBundleName, &T::isAsyncMode, &T::preloadAllAsset, &T::unloadAllLoadedAsset>();
}

// Finishes at once even in async mode, so LoadCallback may run after the state has gone on.
// `isAsyncMode` and `preloadAllAsset` matter only for Load.
void PMAssetBundle::OnEnter() {
  if (actionType == ActionType::Load) {
    for (const std::string& name : assetBundleName) Load(name);
  } else {
    AssetBundleManager::UnloadAssetBundles(assetBundleName, unloadAllLoadedAsset);
  }
  Finish();
}

void PMAssetBundle::Load(const std::string& name) {
  if (isAsyncMode) {
    AssetBundleManager::GetAssetBundleAsync(name, this, &PMAssetBundle::LoadCallback);
  } else {
    LoadCallback(AssetBundleManager::GetAssetBundleFromFile(name));
  }
}

// Both modes end here. In async mode a bundle that is loaded already arrives before
// GetAssetBundleAsync returns; a failed load arrives as null and is ignored.
void PMAssetBundle::LoadCallback(Ref<Bundle> bundle) {
  if (bundle && preloadAllAsset) bundle->LoadAllAssets();
}

}  // namespace VellPackage
