#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"
#include "engine/base/Handle.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace VellPackage {

// A sound that code and graphs play by name.
struct AudioData {
  static void Describe(TypeBuilder<AudioData>& type);

  static const AudioData& Null();
  bool IsNull() const { return name.empty(); }

  std::string name;
  const AudioClip* clip = nullptr;
  std::string clipResourcePath;
  // Takes the clip `assetName` of the bundle `bundleName` in place of `clip`.
  bool useAssetBundle = false;
  std::string bundleName;
  std::string assetName;
  float pitch = 1;  // One-shots on a shared source ignore it.
  float volume = 1;
  // Sounds of one group keep a short distance from each other.
  std::string groupName;
};

// A list of sounds in the folder "Audio".
class AudioProvider : public Asset {
 public:
  static void Describe(TypeBuilder<AudioProvider>& type);

  std::vector<AudioData> audioList;
};

// The sound service's settings; the one of highest priority in the folder "Audio" is used.
class AudioSetting : public Asset {
 public:
  static void Describe(TypeBuilder<AudioSetting>& type);

  int priority = 0;
  // After a sound its group is silent for `repeatDisableTimeWindow` seconds, and surely free after `repeatTimeWindow`.
  float repeatTimeWindow = 0;
  float repeatDisableTimeWindow = 0;
  Handle<AudioSource> spawningAudioSource;
  Handle<AudioSource> defaultAudioSource;
  Handle<AudioSource> bgmAudioSource;
  bool unloadUnuseBGM = false;
  float defaultBGMVol = 1;
  float defaultEffVol = 1;
  const AudioMixer* audioMixer = nullptr;
  float audioBgmMinDb = -80;
  float audioBgmMaxDb = 0;
  float audioEffMinDb = -80;
  float audioEffMaxDb = 0;
};

}  // namespace VellPackage
