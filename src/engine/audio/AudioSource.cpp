/*
 * Keeps a list of running sounds, each pairing a device channel with its own countdown in seconds.
 * Playing adds an entry, and the setters pass new settings to the channels at once. The late
 * update counts down, drops finished entries and applies the settings again, which picks up
 * changed bus gains and positions.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/timing/Time.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  using T = AudioSource;
  type.Base<Component>();
  type.Field<&T::clip_>().Optional();
  type.Fields<&T::volume_, &T::pitch_, &T::loop_, &T::output_, &T::positional_>();
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  ApplySettings();
}

void AudioSource::Play() {
  // One-shots play on; the earlier run of the source's own clip is cut off.
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.isOneShot; });
  Start(clip_, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volume) { Start(clip, true, volume); }

void AudioSource::LateUpdate() {
  for (Sound& sound : sounds_) {
    // At a pitch of 2, a 3-second clip is used up in 1.5 real seconds.
    if (!SettingsOf(sound).loop) sound.secondsLeft -= Time::RealDelta() * pitch_;
  }
  // Both must be over: a channel that started late may outlast its countdown.
  std::erase_if(sounds_, [](const Sound& sound) { return sound.secondsLeft <= 0 && !sound.channel->IsSounding(); });
  ApplySettings();
}

void AudioSource::Start(const AudioClip* clip, bool isOneShot, float volume) {
  if (!clip || !IsActiveAndEnabled()) return;
  Sound& sound = sounds_.emplace_back(Sound{isOneShot, volume, clip->Seconds()});
  sound.channel = std::make_unique<AudioChannel>(*clip, SettingsOf(sound));
}

AudioChannel::Settings AudioSource::SettingsOf(const Sound& sound) const {
  const Handle<Camera> camera = positional_ ? Camera::Main() : nullptr;
  return {.gain = volume_ * sound.volume * AudioDevice::BusGain(output_),
          .pitch = pitch_,
          .loop = loop_ && !sound.isOneShot,
          .direction = camera ? camera->GetNode()->WorldToLocal(GetNode()->WorldPosition()) : Vec3(0)};
}

void AudioSource::ApplySettings() {
  for (Sound& sound : sounds_) sound.channel->Apply(SettingsOf(sound));
}

}  // namespace engine
