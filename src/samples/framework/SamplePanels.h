#pragma once

#include "economy/CostText.h"
#include "engine/tween/Curve.h"
#include "ui/tabs/Tab.h"

namespace engine {
class AudioClip;
class Slider;
}  // namespace engine

// Small panels for sounds, prices, tabs, texts and toasts.
namespace VellPackage::Sample {

// Each button plays the next entry of its own list.
class SampleMenuAudio : public Component {
 public:
  static void Describe(TypeBuilder<SampleMenuAudio>& type);

  void OnButtonPlayClip();
  void OnButtonPlayName();
  void OnButtonPlayBundle();
  void OnButtonPlayBgm();
  void OnSliderBgm(float volume);
  void OnSliderEffect(float volume);

  std::vector<std::string> audioName, bundleAudioName, bgmName;
  Handle<Slider> bgmSlider, effectSlider;

 private:
  void OnStart() override;

  std::vector<const AudioClip*> clips;
  size_t clipIndex = 0, nameIndex = 0, bundleIndex = 0, bgmIndex = 0;
};

// Shows each price in both kinds of label.
class SampleMenuCostUI : public Component {
 public:
  static void Describe(TypeBuilder<SampleMenuCostUI>& type);

  std::array<Cost, 4> cost;
  std::array<CostText, 4> costText;
  std::array<CostTextMesh, 4> costTextMesh;

 private:
  void OnStart() override;
};

// Moves the selection of three tabs along a curve, which may lead out of their range.
class SampleMenuTab : public Component {
 public:
  static void Describe(TypeBuilder<SampleMenuTab>& type);

  Handle<Tab> imgTab, numTab, posTab;
  Curve tabCurve;

 private:
  void OnStart() override;
  void Update() override;
  void OnOutOfRange() {}

  float startTime = 0;
};

// Shows one text with tags in a rich and in a plain label, in a language of its choice.
class SampleMenuText : public Component {
 public:
  static void Describe(TypeBuilder<SampleMenuText>& type);

  void OnButtonLanguage();
  void OnLocalize();

  Handle<Label> richText, plainText;
  std::string lanCode;
  bool updateLocal = false;  // Asks for one more refresh.

 private:
  void OnEnabled() override { ApplyLanguage(); }
  void Update() override;
  void ApplyLanguage();
};

class SampleMenuToasterMsg : public Component {
 public:
  static void Describe(TypeBuilder<SampleMenuToasterMsg>& type);

  void OnButtonToast();
};

}  // namespace VellPackage::Sample
