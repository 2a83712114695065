#include "samples/framework/SampleBundles.h"

#include "core/resources/AssetBundleManager.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace VellPackage::Sample {
namespace {

constexpr const char* kManagedBundle = "sample/atlas";

}  // namespace

void SampleBundlePanel::Describe(TypeBuilder<SampleBundlePanel>& type) {
  using T = SampleBundlePanel;
  type.Base<Component>();
  type.Fields<&T::stateText, &T::image, &T::sprName>();
  type.Methods<&T::OnButtonLoad, &T::OnButtonUnload, &T::OnButtonShowSprite>();
}

void SampleBundlePanel::OnButtonLoad() {
  if (!bundle) Load();
}

void SampleBundlePanel::OnButtonUnload() {
  if (!bundle) return;
  Unload();
  bundle = nullptr;
  for (Handle<Image> shown : image) shown->SetSprite(nullptr);
  ShowState();
}

void SampleBundlePanel::OnButtonShowSprite(int index) {
  if (bundle) image.at(index)->SetSprite(atlas->GetSprite(sprName.at(index)));
}

void SampleBundlePanel::Keep(Ref<Bundle> loaded, const std::string& atlasName) {
  atlas = loaded ? loaded->LoadAsset<SpriteAtlas>(atlasName) : nullptr;
  if (!atlas) return;
  bundle = loaded;
  ShowState();
}

void SampleBundlePanel::ShowState() { stateText->SetText(bundle ? "READY" : "NO ASSET BUNDLE"); }

void SampleMenuABManagerSprite::Describe(TypeBuilder<SampleMenuABManagerSprite>& type) {
  type.Base<SampleBundlePanel>();
  type.Methods<&SampleMenuABManagerSprite::OnButtonLoadFromFile>();
}

void SampleMenuABManagerSprite::Load() {
  AssetBundleManager::GetAssetBundleAsync(kManagedBundle, this, &SampleMenuABManagerSprite::OnLoaded);
}

void SampleMenuABManagerSprite::OnButtonLoadFromFile() {
  if (!bundle) OnLoaded(AssetBundleManager::GetAssetBundleFromFile(kManagedBundle));
}

void SampleMenuABManagerSprite::Unload() { AssetBundleManager::UnloadAssetBundle(kManagedBundle, true); }

// A bundle is a folder of the data, so the cache is ready from the start and the request has no network to fail on:
// the bundle comes on the next frame, as an answer from afar would.
Routine SampleMenuABundleSprite::LoadBundle() {
  co_await WaitFrame();
  Keep(Bundle::Open("sampleatlas"), "sampleatlas");
}

void SampleMenuABundleSprite::Unload() { bundle->Unload(); }

}  // namespace VellPackage::Sample
