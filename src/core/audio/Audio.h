#pragma once

#include <array>
#include <map>

#include "core/audio/AudioData.h"
#include "engine/tween/Tween.h"

namespace engine {
enum class SceneMode;
}

namespace VellPackage {

// Plays the named sounds and the music of the folder "Audio". Before Init and after shut-down nothing plays.
class Audio {
 public:
  static void Init();

  // From 0 to 1. At 0 the music plays on unheard; music asked for at 0 starts when the volume is raised.
  static float VolumeBgm() { return _volumeBgm; }
  static void SetVolumeBgm(float volume);
  static float VolumeEff() { return _volumeEff; }
  static void SetVolumeEff(float volume);

  // AudioData::Null() for an unknown name.
  static const AudioData& GetAudioData(const std::string& name);

  // Volume 0 stands for the sound's own. Answers the source used, or nothing when nothing played.
  static Handle<AudioSource> PlayOneShot(const std::string& name, float volume = 0, Handle<AudioSource> aSrc = nullptr);
  // From a pooled source at a place in the world.
  static Handle<AudioSource> PlayOneShotSpawning(const std::string& name, Vec3 pos, Handle<AudioSource> aSrc = nullptr);
  static Handle<AudioSource> PlayOneShotSpawning(const AudioClip* clip, float volume, Vec3 pos);

  // Fades from the current music to this one over `crossFade` seconds. The empty name fades to silence.
  static Handle<AudioSource> PlayBgm(const std::string& name, float crossFade);
  static void RemoveBgm(int index);

  static void PlayAudioDataWithSource(const AudioData& audioData, Handle<AudioSource> aSrc, bool isLoop);
  // Whether a sound of the group may play now; a yes counts as one having played.
  static bool IsRepeatAvailable(const std::string& audioGroupName);
  static void CreateAudioPool(const std::string& scene, SceneMode mode);

 private:
  static bool IsRunning();
  static const AudioData& RequestedAudioData(const std::string& name);
  static const AudioData& AcceptEffect(const std::string& name);
  static Handle<AudioSource> SpawnSource(Handle<AudioSource> original, Vec3 pos);
  static Handle<AudioSource> StartBgm(const AudioData& audioData);

  static constexpr const char* _poolName = "audio";
  static inline const AudioSetting* _audioSetting = nullptr;
  static inline std::map<std::string, AudioData> _preparedDict;
  static inline std::map<std::string, float> _audioLastPlayTime;
  static inline float _volumeBgm = 1;
  static inline float _volumeEff = 1;
  static inline std::array<Handle<AudioSource>, 2> _bgmArray;
  static inline std::array<std::string, 2> _bgmBundleName;
  static inline int _currentBgmIndex = 0;
  static inline std::string _lastBgmCache;
  static inline Tween _crossFadeSeq;
  static inline Handle<AudioSource> _defaultAudioSource;
};

}  // namespace VellPackage
