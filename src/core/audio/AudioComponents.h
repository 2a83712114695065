#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class RichLabel;
}

namespace VellPackage {

// Plays a sound at each turn of its object's life for which one is named.
class AudioPlayOnEvent : public Component {
 public:
  static void Describe(TypeBuilder<AudioPlayOnEvent>& type);

  std::string startAudio;
  std::string onEnableAudio;
  std::string onDisableAudio;
  std::string onDestroyAudio;

 protected:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
};

// What the events of an animation clip can do.
class AnimOption : public Component {
 public:
  static void Describe(TypeBuilder<AnimOption>& type);

  void AudioPlay(const std::string& name);
  void SetText(const std::string& txt);

  Handle<RichLabel> targetText;
};

}  // namespace VellPackage
