#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Ref.h"

namespace engine {

// Content that is loaded and dropped as a whole: the folder data/Bundle/NAME, with one template or asset a file.
class Bundle {
 public:
  // None when the folder holds nothing.
  static Ref<Bundle> Open(const std::string& name);

  explicit Bundle(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }

  // Names ignore case. None for an unknown one, and once the bundle is unloaded.
  Handle<Object> LoadAsset(const std::string& assetName) const;
  template <class T>
  Resources::Pointer<T> LoadAsset(const std::string& assetName) const {
    return Resources::As<T>(LoadAsset(assetName));
  }
  std::vector<Handle<Object>> LoadAllAssets() const;

  // What was taken out stays valid, since assets and templates live for the whole run.
  void Unload() { loaded_ = false; }

 private:
  std::string Folder() const { return "Bundle/" + name_; }

  std::string name_;
  bool loaded_ = true;
};

}  // namespace engine
