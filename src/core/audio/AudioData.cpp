/*
 * Describes the sound data types to the reflection system, so that their fields can be filled from
 * data, and supplies the shared empty entry that stands for no sound. The two asset types also
 * name Asset as their base.
 */
#include "core/audio/AudioData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void AudioData::Describe(TypeBuilder<AudioData>& type) {
  using T = AudioData;
  type.Field<&T::name>();
  type.Field<&T::clip>().Optional();
  type.Fields<&T::clipResourcePath, &T::useAssetBundle, &T::bundleName, &T::assetName>();
  type.Fields<&T::pitch, &T::volume, &T::groupName>();
}

// The entry has an empty name, so IsNull() is true for it. It is built on the first call and lives
// until the program ends, so callers may keep the reference.
const AudioData& AudioData::Null() {
  static const AudioData null;
  return null;
}

void AudioProvider::Describe(TypeBuilder<AudioProvider>& type) {
  type.Base<Asset>();
  type.Field<&AudioProvider::audioList>();
}

void AudioSetting::Describe(TypeBuilder<AudioSetting>& type) {
  using T = AudioSetting;
  type.Base<Asset>();
  type.Fields<&T::priority, &T::repeatTimeWindow, &T::repeatDisableTimeWindow>();
  type.Fields<&T::spawningAudioSource, &T::defaultAudioSource, &T::bgmAudioSource>();
  type.Fields<&T::unloadUnuseBGM, &T::defaultBGMVol, &T::defaultEffVol, &T::audioMixer>();
  type.Fields<&T::audioBgmMinDb, &T::audioBgmMaxDb, &T::audioEffMinDb, &T::audioEffMaxDb>();
}

}  // namespace VellPackage
