/*
 * Lets scene objects play sounds: one component at the turns of its own life, the other when an
 * animation calls it by name. Both go through Audio's default source, so a sound is not cut off
 * when the object that asked for it goes away.
 */
#include "core/audio/AudioComponents.h"

#include "core/audio/Audio.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage {

void AudioPlayOnEvent::Describe(TypeBuilder<AudioPlayOnEvent>& type) {
  using T = AudioPlayOnEvent;
  type.Base<Component>();
  type.Field<&T::startAudio>().Names("sound");
  type.Field<&T::onEnableAudio>().Names("sound");
  type.Field<&T::onDisableAudio>().Names("sound");
  type.Field<&T::onDestroyAudio>().Names("sound");
}

// An event left without a name stays silent and is not reported as missing.
void AudioPlayOnEvent::OnStart() { Audio::PlayOneShot(startAudio); }

void AudioPlayOnEvent::OnEnabled() { Audio::PlayOneShot(onEnableAudio); }

void AudioPlayOnEvent::OnDisabled() { Audio::PlayOneShot(onDisableAudio); }

// Objects destroyed while the game shuts down make no sound, as Audio refuses by then.
void AudioPlayOnEvent::OnDestroyed() { Audio::PlayOneShot(onDestroyAudio); }

void AnimOption::Describe(TypeBuilder<AnimOption>& type) {
  type.Base<Component>();
  // May be left out by objects that only play sounds; SetText needs it.
  type.Field<&AnimOption::targetText>().Optional();
  type.Methods<&AnimOption::AudioPlay, &AnimOption::SetText>();
}

void AnimOption::AudioPlay(const std::string& name) { Audio::PlayOneShot(name); }

void AnimOption::SetText(const std::string& txt) { targetText->SetText(txt); }

}  // namespace VellPackage
