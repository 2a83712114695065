#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Bundle;
class Image;
class Label;
class SpriteAtlas;
}  // namespace engine

namespace VellPackage::Sample {

// A panel that loads a bundle, shows sprites of its atlas and unloads it again.
class SampleBundlePanel : public Component {
 public:
  static void Describe(TypeBuilder<SampleBundlePanel>& type);

  void OnButtonLoad();
  void OnButtonUnload();
  void OnButtonShowSprite(int index);

  Handle<Label> stateText;
  std::vector<Handle<Image>> image;
  std::vector<std::string> sprName;

 protected:
  virtual void Load() = 0;
  virtual void Unload() = 0;
  // Nothing happens without a bundle.
  void Keep(Ref<Bundle> loaded, const std::string& atlasName);

  Ref<Bundle> bundle;

 private:
  void OnStart() override { ShowState(); }
  void ShowState();

  const SpriteAtlas* atlas = nullptr;
};

// Through the AssetBundleManager: queued, or at once.
class SampleMenuABManagerSprite : public SampleBundlePanel {
 public:
  static void Describe(TypeBuilder<SampleMenuABManagerSprite>& type);

  void OnButtonLoadFromFile();

 private:
  void Load() override;
  void Unload() override;
  void OnLoaded(Ref<Bundle> loaded) { Keep(loaded, "sampleAtlas"); }
};

// Without the manager, in a routine of its own.
class SampleMenuABundleSprite : public SampleBundlePanel {
 private:
  void Load() override { StartRoutine(LoadBundle()); }
  void Unload() override;
  Routine LoadBundle();
};

}  // namespace VellPackage::Sample
