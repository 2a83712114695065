/*
 * Presses, slider moves and passing time are handed on to the audio, localization, tab and toast
 * code, with little state kept in between. The audio panel keeps a separate position for each of
 * its lists, the tab panel a start time, and the text panel its language code. The panels do not
 * depend on one another.
 */
#include "samples/framework/SamplePanels.h"

#include <cmath>

#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "ui/toast/ToasterMessage.h"

namespace VellPackage::Sample {
namespace {

template <class T>
const T& TakeNext(const std::vector<T>& list, size_t& index) {
  // On an empty list, at throws before the remainder would divide by zero. With three entries the
  // index runs 0, 1, 2 and then 0 again.
  const T& entry = list.at(index);
  index = (index + 1) % list.size();
  return entry;
}

}  // namespace

void SampleMenuAudio::Describe(TypeBuilder<SampleMenuAudio>& type) {
  using T = SampleMenuAudio;
  type.Base<Component>();
  type.Fields<&T::audioName, &T::bundleAudioName, &T::bgmName, &T::bgmSlider, &T::effectSlider>();
  type.Methods<&T::OnButtonPlayClip, &T::OnButtonPlayName, &T::OnButtonPlayBundle, &T::OnButtonPlayBgm, &T::OnSliderBgm,
               &T::OnSliderEffect>();
}

void SampleMenuAudio::OnStart() {
  // Clips are looked up once, here, and keep the order of audioName.
  for (const std::string& name : audioName) clips.push_back(Audio::GetAudioData(name).clip);
  bgmSlider->SetValueSilently(Audio::VolumeBgm());
  effectSlider->SetValueSilently(Audio::VolumeEff());
}

void SampleMenuAudio::OnButtonPlayClip() { Audio::PlayOneShotSpawning(TakeNext(clips, clipIndex), 1, Vec3(0)); }
void SampleMenuAudio::OnButtonPlayName() { Audio::PlayOneShot(TakeNext(audioName, nameIndex), 0); }
void SampleMenuAudio::OnButtonPlayBundle() { Audio::PlayOneShot(TakeNext(bundleAudioName, bundleIndex), 1); }
void SampleMenuAudio::OnButtonPlayBgm() { Audio::PlayBgm(TakeNext(bgmName, bgmIndex), 0.5f); }
void SampleMenuAudio::OnSliderBgm(float volume) { Audio::SetVolumeBgm(volume); }
void SampleMenuAudio::OnSliderEffect(float volume) { Audio::SetVolumeEff(volume); }

void SampleMenuCostUI::Describe(TypeBuilder<SampleMenuCostUI>& type) {
  using T = SampleMenuCostUI;
  type.Base<Component>();
  type.Fields<&T::cost, &T::costText, &T::costTextMesh>();
}

void SampleMenuCostUI::OnStart() {
  for (size_t i = 0; i < cost.size(); ++i) {
    costText[i].SetCost(cost[i]);
    costTextMesh[i].SetCost(cost[i]);
  }
}

void SampleMenuTab::Describe(TypeBuilder<SampleMenuTab>& type) {
  using T = SampleMenuTab;
  type.Base<Component>();
  type.Fields<&T::imgTab, &T::numTab, &T::posTab, &T::tabCurve>();
}

void SampleMenuTab::OnStart() {
  startTime = Time::Now();
  numTab->outRangeCallback.AddListener(this, &SampleMenuTab::OnOutOfRange);
}

void SampleMenuTab::Update() {
  // With four tabs, a curve value of 0.6 gives 2, and 1.0 gives 4, one past the last. Floor
  // matters below zero: -0.1 leads to -1, where the cast alone would give 0 and select the first
  // tab.
  const int index = static_cast<int>(std::floor(tabCurve.Evaluate(Time::Now() - startTime) * numTab->GetLength()));
  for (Handle<Tab> tab : {imgTab, numTab, posTab}) tab->Select(index);
}

void SampleMenuText::Describe(TypeBuilder<SampleMenuText>& type) {
  using T = SampleMenuText;
  type.Base<Component>();
  type.Fields<&T::richText, &T::plainText, &T::lanCode, &T::updateLocal>();
  type.Methods<&T::OnButtonLanguage, &T::OnLocalize>();
}

void SampleMenuText::OnButtonLanguage() {
  // Goes from Korean to English to Arabic and round again; a code that is none of these, such as
  // an empty one, leads to Korean.
  lanCode = lanCode == "korean" ? "english" : lanCode == "english" ? "arabic" : "korean";
  ApplyLanguage();
}

void SampleMenuText::ApplyLanguage() {
  // The language must be set before the texts are fetched again.
  Localization::SetLanguage(lanCode);
  OnLocalize();
}

void SampleMenuText::OnLocalize() {
  richText->SetText(Format(Localization::Get("tagTest"), "1st Color"));
  plainText->SetText(Format(Localization::Get("tagTest"), "2nd Color"));
}

void SampleMenuText::Update() {
  // Taking the flag down while reading it gives one refresh for a request, not one a frame.
  if (std::exchange(updateLocal, false)) OnLocalize();
}

void SampleMenuToasterMsg::Describe(TypeBuilder<SampleMenuToasterMsg>& type) {
  type.Base<Component>();
  type.Methods<&SampleMenuToasterMsg::OnButtonToast>();
}

void SampleMenuToasterMsg::OnButtonToast() {
  if (ToasterMessage::Instance) ToasterMessage::Instance->PopMessage("Toaster Message");
}

}  // namespace VellPackage::Sample
