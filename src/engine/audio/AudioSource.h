#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip of its own and any number of one-shots over it. Sound ignores the time scale, ends when the source is
// disabled, and lasts as long without a device as with one.
class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  const AudioClip* Clip() const { return clip_; }
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  // Starts the source's own clip from its beginning.
  void Play();
  // `volume` multiplies the source's.
  void PlayOneShot(const AudioClip* clip, float volume = 1);
  void Stop() { sounds_.clear(); }
  bool IsPlaying() const { return !sounds_.empty(); }

 protected:
  void OnDisabled() override { Stop(); }
  void LateUpdate() override;

 private:
  struct Sound {
    bool isOneShot = false;
    float volume = 1;
    float secondsLeft = 0;
    std::unique_ptr<AudioChannel> channel;
  };

  void Start(const AudioClip* clip, bool isOneShot, float volume);
  AudioChannel::Settings SettingsOf(const Sound& sound) const;
  void ApplySettings();

  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  std::string output_;       // The mixer parameter that it plays through.
  bool positional_ = false;  // Heard from where the node lies before the main camera.

  std::vector<Sound> sounds_;
};

}  // namespace engine
