/*
 * Keeps all sound in static state that Init fills: the chosen setting, the sounds by name, the
 * volumes and a default source that outlives scenes. Until that source exists, requests to play by
 * name are refused. Effects pass AcceptEffect, which checks the volume and the group's repeat
 * limit, then play on a given, default or pooled source. Music alternates between two slots, so
 * that the old piece can fade out in one while the new one fades in in the other.
 */
#include "core/audio/Audio.h"

#include "core/resources/AssetBundleManager.h"
#include "core/utility/Utility.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Fault.h"
#include "engine/base/numbers/Random.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"
#include "engine/storage/Preferences.h"

namespace VellPackage {
namespace {

constexpr const char* kFolder = "Audio";

// The highest priority wins, and among equals the first one loaded. Null when the folder has none.
const AudioSetting* ChooseSetting() {
  const AudioSetting* chosen = nullptr;
  for (const AudioSetting* setting : Assets::LoadAll<AudioSetting>(kFolder)) {
    if (!chosen || setting->priority > chosen->priority) chosen = setting;
  }
  return chosen;
}

const AudioClip* ClipOf(const AudioData& audioData) {
  if (!audioData.useAssetBundle) return audioData.clip;
  const Ref<Bundle> bundle = AssetBundleManager::GetAssetBundleFromFile(audioData.bundleName);
  return bundle ? bundle->LoadAsset<AudioClip>(audioData.assetName) : nullptr;
}

Handle<AudioSource> CopyForWholeRun(Handle<AudioSource> original) {
  const Handle<AudioSource> copy = Instantiate(original);
  copy->GetNode()->KeepAcrossScenes();
  return copy;
}

// Starts from the volume the source has now, so a fade that was cut short goes on without a jump.
Tween Fade(Handle<AudioSource> source, float to, float seconds) {
  return Tween::Value(source, source->Volume(), to, seconds, [source](float volume) { source->SetVolume(volume); });
}

// Gives a pooled source back once its sound has ended. The pool's name is taken by value because
// the routine outlives the call that starts it.
Routine DespawnWhenSilent(Handle<AudioSource> source, std::string poolName) {
  do {
    // The wait comes before the first check: SpawnSource starts this routine before its caller
    // plays anything, and a source still silent would be taken back at once.
    co_await WaitFrame();
  } while (source->IsPlaying());
  Utility::Despawn(poolName, source->GetNode());
}

}  // namespace

void Audio::Init() {
  _audioSetting = ChooseSetting();
  // Without a setting no default source is made, so the game runs on in silence.
  if (!_audioSetting) return ReportMissing("sound setting in folder", kFolder);
  for (const AudioProvider* provider : Assets::LoadAll<AudioProvider>(kFolder)) {
    // Of two sounds with the same name, the one read last stays.
    for (const AudioData& audioData : provider->audioList) _preparedDict[audioData.name] = audioData;
  }
  // Must follow the choice of the setting, as both setters leave the mixer alone without one.
  SetVolumeBgm(Preferences::GetFloat("volumeBGM", _audioSetting->defaultBGMVol));
  SetVolumeEff(Preferences::GetFloat("volumeEffect", _audioSetting->defaultEffVol));
  _defaultAudioSource = CopyForWholeRun(_audioSetting->defaultAudioSource);
  _defaultAudioSource->GetNode()->SetName("[Default Audio Source]");
  Scenes::OnLoaded().AddListener(&CreateAudioPool);
  // The scene now active was loaded before the listener was added, so its pool is asked for by
  // hand.
  CreateAudioPool(Scenes::ActiveName(), SceneMode::Single);
}

void Audio::SetVolumeBgm(float volume) {
  constexpr float kLateStartFade = 1;
  const float before = std::exchange(_volumeBgm, volume);
  if (!_audioSetting) return;
  // The volume is spread evenly over decibels: with limits of -40 and 0, a volume of 0.5 gives
  // -20.
  _audioSetting->audioMixer->SetDecibels("volumeBgm",
                                         Lerp(_audioSetting->audioBgmMinDb, _audioSetting->audioBgmMaxDb, volume));
  // An empty slot means that the last music was asked for at volume 0 and never started. Music
  // that was merely turned down to 0 still holds its slot and is simply heard again.
  if (before == 0 && volume > 0 && !_bgmArray[_currentBgmIndex]) PlayBgm(_lastBgmCache, kLateStartFade);
}

void Audio::SetVolumeEff(float volume) {
  _volumeEff = volume;
  if (!_audioSetting) return;
  _audioSetting->audioMixer->SetDecibels("volumeEff",
                                         Lerp(_audioSetting->audioEffMinDb, _audioSetting->audioEffMaxDb, volume));
}

const AudioData& Audio::GetAudioData(const std::string& name) {
  const auto found = _preparedDict.find(name);
  return found == _preparedDict.end() ? AudioData::Null() : found->second;
}

// A source that is switched off plays nothing, and so takes no turn of the sound's group.
Handle<AudioSource> Audio::PlayOneShot(const std::string& name, float volume, Handle<AudioSource> aSrc) {
  const Handle<AudioSource> source = aSrc ? aSrc : _defaultAudioSource;
  // A missing source passes this test, but then the default source is missing too, and
  // AcceptEffect refuses before the source is used.
  if (source && !source->IsActiveAndEnabled()) return nullptr;
  const AudioData& audioData = AcceptEffect(name);
  if (audioData.IsNull()) return nullptr;
  const AudioClip* clip = ClipOf(audioData);
  if (!clip) return nullptr;
  source->PlayOneShot(clip, volume == 0 ? audioData.volume : volume);
  return source;
}

Handle<AudioSource> Audio::PlayOneShotSpawning(const std::string& name, Vec3 pos, Handle<AudioSource> aSrc) {
  const AudioData& audioData = AcceptEffect(name);
  if (audioData.IsNull()) return nullptr;
  const Handle<AudioSource> source = SpawnSource(aSrc ? aSrc : _audioSetting->spawningAudioSource, pos);
  PlayAudioDataWithSource(audioData, source, false);
  return source;
}

// Takes a bare clip without a record, so neither the group's repeat limit nor the check for effect
// volume 0 applies, and volume 0 here really is 0.
Handle<AudioSource> Audio::PlayOneShotSpawning(const AudioClip* clip, float volume, Vec3 pos) {
  if (!IsRunning()) return nullptr;
  const Handle<AudioSource> source = SpawnSource(_audioSetting->spawningAudioSource, pos);
  // A pooled source still has the levels of its last sound.
  source->SetVolume(_audioSetting->spawningAudioSource->Volume());
  source->SetPitch(_audioSetting->spawningAudioSource->Pitch());
  source->PlayOneShot(clip, volume);
  return source;
}

Handle<AudioSource> Audio::PlayBgm(const std::string& name, float crossFade) {
  if (!IsRunning()) return nullptr;
  const Handle<AudioSource> playing = _bgmArray[_currentBgmIndex];
  // The same name counts as done only while a source holds the slot. With an empty slot the call
  // goes on, which is how SetVolumeBgm starts the remembered music late.
  if (playing && _lastBgmCache == name) return playing;
  _lastBgmCache = name;

  _crossFadeSeq.Kill();
  // In real time, or music changed under a paused game would stay unheard.
  _crossFadeSeq = Tween::Sequence(_defaultAudioSource).SetRealTime();
  if (playing) {
    _crossFadeSeq.Join(Fade(playing, 0, crossFade));
    // With A in slot 0, asking for B fades A and puts B in slot 1. Asking for C before that fade
    // ends makes B the fading one, and RemoveBgm below cuts A off at once to free slot 0. So there
    // are never more than two pieces.
    _currentBgmIndex = 1 - _currentBgmIndex;
  }
  // Has to come before StartBgm, which overwrites the slot and would lose the old source and its
  // bundle name.
  RemoveBgm(_currentBgmIndex);
  const AudioData& audioData = RequestedAudioData(name);
  const Handle<AudioSource> started = StartBgm(audioData);
  // Nothing starts for the empty name or at volume 0; the old music still fades out and is removed
  // at the end.
  if (started) _crossFadeSeq.Join(Fade(started, audioData.volume, crossFade));
  // The index is read when the fade ends and then names the new music's slot, so the other one
  // holds the piece that has faded out.
  _crossFadeSeq.OnComplete([] { RemoveBgm(1 - _currentBgmIndex); });
  return started;
}

// Empties the slot and forgets its bundle, so a second call for the same slot does nothing. The
// source is destroyed before the bundle that its clip came from is unloaded.
void Audio::RemoveBgm(int index) {
  if (const auto source = std::exchange(_bgmArray.at(index), nullptr)) source->GetNode()->Destroy();
  const std::string bundleName = std::exchange(_bgmBundleName.at(index), "");
  if (!bundleName.empty() && _audioSetting->unloadUnuseBGM) AssetBundleManager::UnloadAssetBundle(bundleName, true);
}

void Audio::PlayAudioDataWithSource(const AudioData& audioData, Handle<AudioSource> aSrc, bool isLoop) {
  aSrc->SetClip(ClipOf(audioData));
  aSrc->SetVolume(audioData.volume);
  aSrc->SetPitch(audioData.pitch);
  aSrc->SetLoop(isLoop);
  aSrc->Play();
}

bool Audio::IsRepeatAvailable(const std::string& audioGroupName) {
  // Numbers of its own, so that switching the sound off does not change the course of a seeded game.
  static RandomGenerator random;
  // Sounds without a group may repeat freely.
  if (audioGroupName.empty() || !_audioSetting) return true;
  if (const auto last = _audioLastPlayTime.find(audioGroupName); last != _audioLastPlayTime.end()) {
    const float luck = random.Range(0.0f, _audioSetting->repeatTimeWindow - _audioSetting->repeatDisableTimeWindow);
    // With a window of 0.5 and a disabled time of 0.2, luck is between 0 and 0.3. After 0.1
    // seconds the sum stays below 0.5 and the sound is refused; after 0.3 it plays if luck reaches
    // 0.2, about one time in three; from 0.5 on it always plays.
    if (Time::RealNow() - last->second + luck < _audioSetting->repeatTimeWindow) return false;
  }
  // Only a yes is noted, so refused attempts do not push the next chance further away.
  _audioLastPlayTime[audioGroupName] = Time::RealNow();
  return true;
}

void Audio::CreateAudioPool(const std::string&, SceneMode) { NodePool::Require(_poolName); }

// The shut-down test matters for components that play a sound when they are disabled or destroyed.
bool Audio::IsRunning() { return _defaultAudioSource && !Frame::IsShuttingDown(); }

// A name without a sound is a slip in code or data. The empty name means silence.
const AudioData& Audio::RequestedAudioData(const std::string& name) {
  if (!name.empty() && !_preparedDict.contains(name)) ReportMissing("sound", name);
  return GetAudioData(name);
}

// The empty record when the effect is not to be heard now.
const AudioData& Audio::AcceptEffect(const std::string& name) {
  // Comes first, so that a muted effect uses up no turn of its group.
  if (!IsRunning() || _volumeEff == 0) return AudioData::Null();
  const AudioData& audioData = RequestedAudioData(name);
  return IsRepeatAvailable(audioData.groupName) ? audioData : AudioData::Null();
}

Handle<AudioSource> Audio::SpawnSource(Handle<AudioSource> original, Vec3 pos) {
  const Handle<Node> node = Utility::Spawn(_poolName, original->GetNode(), pos, Quat(1, 0, 0, 0));
  const Handle<AudioSource> source = node->GetComponent<AudioSource>();
  source->StartRoutine(DespawnWhenSilent(source, _poolName));
  return source;
}

// Fills the current slot with the music at volume 0.
Handle<AudioSource> Audio::StartBgm(const AudioData& audioData) {
  // Leaves the slot empty at volume 0, which is the sign SetVolumeBgm looks for when the volume is
  // raised.
  if (audioData.IsNull() || _volumeBgm <= 0) return nullptr;
  const Handle<AudioSource> source = CopyForWholeRun(_audioSetting->bgmAudioSource);
  // A copy, since PlayBgm still needs the record's own volume as the goal of the fade.
  AudioData silent = audioData;
  silent.volume = 0;
  PlayAudioDataWithSource(silent, source, true);
  // Kept for RemoveBgm; empty for a clip that came from no bundle, so that nothing is unloaded.
  _bgmBundleName[_currentBgmIndex] = audioData.useAssetBundle ? audioData.bundleName : "";
  return _bgmArray[_currentBgmIndex] = source;
}

}  // namespace VellPackage
