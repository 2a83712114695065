/*
 * Resolves short names to paths through the rows of the "Res" tables, and makes instances of node
 * templates. InitResourceEntity must run before names can be found; calls that take a path work
 * without it. Asynchronous loads go on to ResAsyncManager, which fills the same path cache that
 * the blocking loads read.
 */
#include "core/resources/Res.h"

#include "core/resources/ResAsyncManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"

namespace VellPackage {
namespace {

// A variant without text holds a node, possibly null, which is returned as it is. An empty tag
// means no parent and starts no search.
Handle<Node> Resolve(const ResParent& parent) {
  const std::string* tag = std::get_if<std::string>(&parent);
  return !tag ? std::get<Handle<Node>>(parent) : tag->empty() ? nullptr : Scenes::FindWithTag(*tag);
}

}  // namespace

void Describe(EnumBuilder<ResType>& type) {
  type.Values<ResType::Template, ResType::Sprite, ResType::Texture, ResType::Material, ResType::Sound>();
}

void ResData::Describe(TypeBuilder<ResData>& type) {
  using T = ResData;
  type.Fields<&T::name, &T::assetPath, &T::path, &T::type, &T::tag, &T::isTemporary>();
}

void ResProvider::Describe(TypeBuilder<ResProvider>& type) {
  type.Base<Asset>();
  type.Folder("Res");
  type.Field<&ResProvider::resourcesList>();
}

void ResObj::Describe(TypeBuilder<ResObj>& type) {
  type.Fields<&ResObj::type, &ResObj::assetPath>();
  type.Field<&ResObj::path>().Shorthand();
}

void ResObj::LoadAsync(ResCallback callback, const std::string& tag) const {
  ResAsyncManager::LoadAsync(path, std::move(callback), tag);
}

void ResObj::CancelLoad() const { ResAsyncManager::CancelLoad(path); }

void Res::InitResourceEntity() {
  _pathCache.clear();
  _preparedDict.clear();
  for (const ResProvider* provider : Assets::LoadAll<ResProvider>("Res")) {
    // Keeps pointers to the providers' rows, not copies, so `resourcesList` must not change or be
    // freed while the table is in use.
    for (const ResData& row : provider->resourcesList) _preparedDict[row.name] = &row;
  }
}

const std::string* Res::FindPath(const std::string& name) {
  const auto row = _preparedDict.find(name);
  return row == _preparedDict.end() ? nullptr : &row->second->path;
}

void Res::LoadAsync(const std::string& name, ResCallback callback) {
  if (const std::string* path = FindPath(name)) return LoadAsyncFromPath(*path, std::move(callback));
  // The callback may be empty, and calling an empty std::function would throw.
  if (callback) callback(name, nullptr);
}

void Res::LoadAsyncFromPath(const std::string& path, ResCallback callback) {
  ResAsyncManager::LoadAsync(path, std::move(callback));
}

void Res::ClearCache(const std::string& name) {
  if (const std::string* path = FindPath(name)) ClearCacheOfPath(*path);
}

Handle<Node> Res::InstanceResource(const std::string& name, const ResParent& parent) {
  return InstanceObj(Load<Node>(name), parent);
}

Handle<Node> Res::InstanceResource(const std::string& name, Vec3 pos, Quat rot, const ResParent& parent) {
  return InstanceObj(Load<Node>(name), pos, rot, parent);
}

Handle<Node> Res::InstanceObj(Handle<Node> obj, const ResParent& parent) {
  // The template's local pose is used as the world pose. A template at local (1, 0, 0) put under a
  // parent at (10, 0, 0) gives an instance at world (1, 0, 0), not (11, 0, 0). The null test must
  // come before the pose is read.
  return obj ? InstanceObj(obj, obj->LocalPosition(), obj->LocalRotation(), parent) : nullptr;
}

Handle<Node> Res::InstanceObj(Handle<Node> obj, Vec3 pos, Quat rot, const ResParent& parent) {
  if (!obj) return nullptr;
  const Handle<Node> instance = Instantiate(obj, nullptr, [&](Node& copy) {
    copy.SetWorldPosition(pos);
    copy.SetWorldRotation(rot);
  });
  // The parent is set after the pose. An unknown tag or a null node leaves the instance without a
  // parent.
  if (const Handle<Node> holder = Resolve(parent); holder && instance) instance->SetParent(holder);
  return instance;
}

}  // namespace VellPackage
