/*
 * Caches opened bundles by name in one static dictionary, shared by the blocking and the queued
 * way of loading. Queued requests wait in `queue` until the routine that Init starts moves them to
 * `currentLoadQueue`; each then ends in the same GetAssetBundleFromFile. Requests may be queued
 * before Init, but they are served only once that routine runs.
 */
#include "core/resources/AssetBundleManager.h"

#include <algorithm>

#include "core/settings/PrefVellPackage.h"
#include "engine/scene/Lasting.h"

namespace VellPackage {
namespace {

// Empty while there are no settings: Init then preloads nothing, and UnloadAssetBundlesExcept
// spares only the names it is given.
std::vector<std::string> AlwaysLoaded() {
  return PrefVellPackage::Instance ? PrefVellPackage::Instance->allwaysLoadAssetBundle : std::vector<std::string>();
}

bool IsAmong(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

void AssetBundleManager::Init() {
  const auto manager = Lasting<AssetBundleManager>("[AssetBundle]");
  manager->StartRoutine(manager->LoadAssetBundle());
  for (const std::string& name : AlwaysLoaded()) GetAssetBundleFromFile(name);
}

Ref<Bundle> AssetBundleManager::GetAssetBundleFromFile(const std::string& bundleName) {
  if (Ref<Bundle> loaded = GetAssetBundleFromCache(bundleName)) return loaded;
  const Ref<Bundle> bundle = Bundle::Open(bundleName);
  if (bundle) dict.Set(bundleName, bundle);
  return bundle;
}

Ref<Bundle> AssetBundleManager::GetAssetBundleFromCache(const std::string& bundleName) {
  return dict.GetOr(bundleName);
}

Ref<BundleQueueEntity> AssetBundleManager::RequestFor(const std::string& bundleName) {
  const bool isLoaded = dict.contains(bundleName);
  for (const Ref<BundleQueueEntity>& waiting : queue) {
    // Callers for one waiting bundle share a request. One that has already started is no longer in
    // `queue`, so a new request is made, which takes the bundle from the cache if the first opened
    // it.
    if (!isLoaded && waiting->_bundleName == bundleName) return waiting;
  }
  const auto request = MakeRef<BundleQueueEntity>(BundleQueueEntity{bundleName, {}, isLoaded});
  if (!isLoaded) queue.push_back(request);
  return request;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName, bool) {
  if (const Ref<Bundle> bundle = GetAssetBundleFromCache(bundleName)) bundle->Unload();
  dict.Remove(bundleName);
}

void AssetBundleManager::UnloadAssetBundles(const std::vector<std::string>& bundleNames, bool unloadAllLoadedObject) {
  for (const std::string& name : bundleNames) UnloadAssetBundle(name, unloadAllLoadedObject);
}

void AssetBundleManager::UnloadAssetBundlesExcept(const std::vector<std::string>& exceptName,
                                                  bool unloadAllLoadedObject) {
  const std::vector<std::string> alwaysLoaded = AlwaysLoaded();
  // Names are gathered first, because unloading removes entries from `dict`, which must not change
  // while the loop walks it.
  std::vector<std::string> unwanted;
  for (const auto& [name, bundle] : dict) {
    if (!IsAmong(exceptName, name) && !IsAmong(alwaysLoaded, name)) unwanted.push_back(name);
  }
  UnloadAssetBundles(unwanted, unloadAllLoadedObject);
}

Routine AssetBundleManager::LoadAssetBundle() {
  while (true) {
    std::erase_if(currentLoadQueue, [](const Ref<BundleQueueEntity>& request) { return request->_isDone; });
    // With 7 requests waiting and none running, 5 start in this pass and 2 stay queued until
    // finished ones are erased above.
    while (currentLoadQueue.size() < fullLoadCapacity && !queue.empty()) {
      currentLoadQueue.push_back(queue.front());
      queue.erase(queue.begin());
      StartRoutine(LoadFromFile(currentLoadQueue.back()));
    }
    co_await WaitFrame();
  }
}

// Takes the request by value, so that it outlives its place in `currentLoadQueue`. It is marked
// done before the listeners run, so its slot is freed whatever they do.
Routine AssetBundleManager::LoadFromFile(Ref<BundleQueueEntity> request) {
  co_await WaitFrame();
  request->_isDone = true;
  request->_callback.Raise(GetAssetBundleFromFile(request->_bundleName));
}

}  // namespace VellPackage
