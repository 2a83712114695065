#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// A value read from data once and kept for the whole run: a table row, a setting, a mesh, a sprite. Fields refer to one
// as `const T*`, by its name within the type's Folder.
//
// A file holds either the fields of one asset, named after the file, or a collection, whose keys are type names:
// `PrefTycoon: {...}` (named after the file) or `House: [{id: hLobby01, ...}, ...]` (each named by its `id` or `name`).
class Asset : public Object {
 public:
  static void Describe(TypeBuilder<Asset>& type);

  // Empty for an asset made on the spot.
  const std::string& AssetName() const { return assetName_; }
  void SetAssetName(std::string name) { assetName_ = std::move(name); }

  // Run after loading, and at shut-down.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

 private:
  std::string assetName_;
};

namespace Assets {

// Null when there is none. `folder` defaults to the type's.
Asset* Find(const TypeInfo& type, const std::string& name, std::string_view folder = {});
// Every asset of the type or a subclass below the folder, by file name and then in the file's order.
std::vector<Asset*> LoadAll(const TypeInfo& type, std::string_view folder);
// The same for one file.
std::vector<Asset*> LoadFile(const TypeInfo& type, const std::string& path);
bool IsCollection(const Data& file);
// Makes an asset of `type`, or of the subclass that the map's one key names, and keeps it for the run.
Asset* Make(const TypeInfo& type, const Data& data);
// Keeps an asset that code has built.
Asset* Adopt(std::unique_ptr<Asset> asset);
// Asked for names that no file has, as "emoji:⚾". What it answers is kept under that name.
void SetMaker(const TypeInfo& type, std::function<std::unique_ptr<Asset>(const std::string& name)> maker);
// Runs the OnDisabled hooks.
void ShutDown();

template <class T>
const T* Find(const std::string& name) {
  return static_cast<const T*>(Find(TypeOf<T>(), name));
}

// As Find, but a missing asset is reported.
const Asset* Get(const TypeInfo& type, const std::string& name);
template <class T>
const T* Get(const std::string& name) {
  return static_cast<const T*>(Get(TypeOf<T>(), name));
}

template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
  std::vector<T*> assets;
  for (Asset* asset : LoadAll(TypeOf<T>(), folder)) assets.push_back(static_cast<T*>(asset));
  return assets;
}

}  // namespace Assets
}  // namespace engine
