#pragma once

#include <unordered_map>
#include <variant>

#include "core/Prelude.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace VellPackage {

enum class ResType { Template, Sprite, Texture, Material, Sound };

void Describe(EnumBuilder<ResType>& type);

// Gets the path and what was found there, if anything.
using ResCallback = std::function<void(const std::string& path, Handle<Object> object)>;

// Where a new instance goes: nowhere, under a node, or under the first active node with a tag.
using ResParent = std::variant<Handle<Node>, std::string>;

struct ResData;

// Templates and assets by a short name or by their path under data/, with a cache by path that also remembers misses.
class Res {
 public:
  // Of two rows with one name, the later wins.
  static void InitResourceEntity();

  // None for an unknown name. Reads the cache, but adds nothing to it.
  template <class T = Object>
  static Resources::Pointer<T> Load(const std::string& name) {
    const std::string* path = FindPath(name);
    return path ? LoadFromPathAndDontCache<T>(*path) : nullptr;
  }
  template <class T = Object>
  static Resources::Pointer<T> LoadFromPath(const std::string& path) {
    return Resources::As<T>(_pathCache[path] = LoadFromPathAndDontCache(path));
  }
  template <class T = Object>
  static Resources::Pointer<T> LoadFromPathAndDontCache(const std::string& path) {
    return _pathCache.contains(path) ? LoadfromCache<T>(path) : Resources::As<T>(Resources::Find(path));
  }
  template <class T = Object>
  static Resources::Pointer<T> LoadfromCache(const std::string& path) {
    return _pathCache.contains(path) ? Resources::As<T>(_pathCache.at(path)) : nullptr;
  }

  // An unknown name is answered at once, with the name in place of a path.
  static void LoadAsync(const std::string& name, ResCallback callback);
  static void LoadAsyncFromPath(const std::string& path, ResCallback callback);

  static void AddObjectToCache(const std::string& path, Handle<Object> obj) { _pathCache[path] = obj; }
  static void ClearCacheOfPath(const std::string& path) { _pathCache.erase(path); }
  static void ClearCache(const std::string& name);
  // Assets live for the whole run, so there are none to unload.
  static void ClearAllCache([[maybe_unused]] bool unloadUnusedAssets) { _pathCache.clear(); }

  // No template gives no instance. An instance keeps its world pose under its parent.
  static Handle<Node> InstanceResource(const std::string& name, const ResParent& parent = {});
  static Handle<Node> InstanceResource(const std::string& name, Vec3 pos, Quat rot, const ResParent& parent = {});
  static Handle<Node> InstanceObj(Handle<Node> obj, const ResParent& parent = {});
  static Handle<Node> InstanceObj(Handle<Node> obj, Vec3 pos, Quat rot, const ResParent& parent = {});

 private:
  static const std::string* FindPath(const std::string& name);

  static inline std::unordered_map<std::string, const ResData*> _preparedDict;
  static inline std::unordered_map<std::string, Handle<Object>> _pathCache;
};

// One row of the table of names.
struct ResData {
  std::string name;
  std::string assetPath;
  std::string path;
  ResType type = ResType::Template;
  std::string tag;
  bool isTemporary = false;

  static void Describe(TypeBuilder<ResData>& type);
  static ResData Null() { return {}; }

  bool IsNull() const { return name.empty(); }
  template <class T = Object>
  Resources::Pointer<T> Load(bool caching) const {
    return caching ? Res::LoadFromPath<T>(path) : Res::LoadFromPathAndDontCache<T>(path);
  }
  void ClearCache() const { Res::ClearCacheOfPath(path); }
};

// Rows of the table of names, in the folder "Res".
class ResProvider : public Asset {
 public:
  static void Describe(TypeBuilder<ResProvider>& type);

  std::vector<ResData> resourcesList;
};

// A field that names a resource without loading it.
struct ResObj {
  ResType type = ResType::Template;
  std::string assetPath;
  std::string path;

  static void Describe(TypeBuilder<ResObj>& type);
  static ResObj Null() { return {}; }

  bool IsNull() const { return path.empty(); }
  template <class T = Object>
  Resources::Pointer<T> Load() const {
    return Res::LoadFromPath<T>(path);
  }
  void LoadAsync(ResCallback callback, const std::string& tag = "") const;
  void CancelLoad() const;
  void ClearCache() const { Res::ClearCacheOfPath(path); }
  void InstanceObj(const ResParent& parent = {}) const { Res::InstanceObj(Load<Node>(), parent); }
  void InstanceObj(Vec3 pos, Quat rot, const ResParent& parent) const {
    Res::InstanceObj(Load<Node>(), pos, rot, parent);
  }
};

}  // namespace VellPackage
