#pragma once

#include "core/events/VellAction.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// One request for a bundle.
struct BundleQueueEntity {
  std::string _bundleName;
  VellAction<Ref<Bundle>> _callback;
  bool _isDone = false;
};

// Keeps the loaded bundles by name, and loads them at once or through a queue.
class AssetBundleManager : public Component {
 public:
  static constexpr size_t fullLoadCapacity = 5;

  // Also loads the bundles that the settings want always loaded.
  static void Init();

  // None when there is no such bundle; the next call tries again.
  static Ref<Bundle> GetAssetBundleFromFile(const std::string& bundleName);
  static Ref<Bundle> GetAssetBundleFromCache(const std::string& bundleName);
  // `callback` is whatever VellAction::AddListener takes, or nothing. It is called once, with the bundle or with none:
  // at once when the bundle is loaded already.
  template <class... Listener>
  static void GetAssetBundleAsync(const std::string& bundleName, Listener... callback) {
    const Ref<BundleQueueEntity> request = RequestFor(bundleName);
    if constexpr (sizeof...(callback) > 0) request->_callback.AddListener(callback...);
    if (request->_isDone) request->_callback.Raise(GetAssetBundleFromCache(bundleName));
  }

  // Objects taken out of a bundle live for the whole run, whatever `unloadAllLoadedObject` says.
  static void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObject);
  static void UnloadAssetBundles(const std::vector<std::string>& bundleNames, bool unloadAllLoadedObject);
  // Also spares the bundles that are always loaded.
  static void UnloadAssetBundlesExcept(const std::vector<std::string>& exceptName, bool unloadAllLoadedObject);

 private:
  // The waiting request of that name, a new one, or a finished one for a loaded bundle.
  static Ref<BundleQueueEntity> RequestFor(const std::string& bundleName);

  Routine LoadAssetBundle();
  Routine LoadFromFile(Ref<BundleQueueEntity> request);

  static inline OrderedMap<std::string, Ref<Bundle>> dict;
  static inline std::vector<Ref<BundleQueueEntity>> queue;
  static inline std::vector<Ref<BundleQueueEntity>> currentLoadQueue;
};

}  // namespace VellPackage
