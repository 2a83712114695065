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
    materials.push_back(bundle ? bundle->LoadAsset<Material>(slot.matName) : nullptr);
  }
  render->material = materials.empty() ? nullptr : materials.front();
}

}  // namespace VellPackage
