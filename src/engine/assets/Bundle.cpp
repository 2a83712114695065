/*
 * Reads a bundle straight from the listing of its folder, so a lookup or a full load lists the
 * folder afresh and passes the paths on to Resources::Find.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/data/DataFiles.h"
#include "engine/base/Strings.h"

namespace engine {

Ref<Bundle> Bundle::Open(const std::string& name) {
  const Ref<Bundle> bundle = MakeRef<Bundle>(name);
  return name.empty() || DataFiles::List(bundle->Folder()).empty() ? nullptr : bundle;
}

Handle<Object> Bundle::LoadAsset(const std::string& assetName) const {
  if (!loaded_) return nullptr;
  const std::string wanted = ToLower(Folder() + '/' + assetName);
  // Only the comparison is lower-cased; Find gets the path as listed. "ICON" in bundle "Shop" is
  // sought as "bundle/shop/icon".
  for (const std::string& path : DataFiles::List(Folder())) {
    if (ToLower(path) == wanted) return Resources::Find(path);
  }
  return nullptr;
}

std::vector<Handle<Object>> Bundle::LoadAllAssets() const {
  std::vector<Handle<Object>> assets;
  if (!loaded_) return assets;
  // A file that Resources::Find answers with null, such as a kit piece, still takes a place in the
  // result.
  for (const std::string& path : DataFiles::List(Folder())) assets.push_back(Resources::Find(path));
  return assets;
}

}  // namespace engine
