/*
 * Two flow actions that hand a sound or a piece of music to Audio and finish at once, so the flow
 * waits for neither the sound nor the fade.
 */
#include "core/audio/AudioActions.h"

#include "core/audio/Audio.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void PMAudio::Describe(TypeBuilder<PMAudio>& type) {
  type.Base<FsmAction>();
  type.Field<&PMAudio::audioName>().Names("sound").Shorthand();
  type.Field<&PMAudio::volume>();
}

void PMAudio::OnEnter() {
  // The default volume of 1 replaces the sound's own; 0 would keep it.
  Audio::PlayOneShot(audioName, volume);
  Finish();
}

void PMBGM::Describe(TypeBuilder<PMBGM>& type) {
  type.Base<FsmAction>();
  type.Field<&PMBGM::bgmName>().Names("sound").Shorthand();
}

void PMBGM::OnEnter() {
  constexpr float kCrossFade = 0.5f;
  Audio::PlayBgm(bgmName, kCrossFade);
  Finish();
}

}  // namespace VellPackage
