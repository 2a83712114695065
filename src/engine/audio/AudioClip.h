#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/synth/SoundScore.h"

namespace engine {

// A sound or a tune of the folder "Sound": a score that is synthesised when it is first heard.
class AudioClip : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  float Seconds() const { return seconds_; }
  std::vector<int16_t> Render() const { return score_.Render(); }

 private:
  void Read(const Data& data, DataReader& reader);

  SoundScore score_;
  float seconds_ = 0;
};

}  // namespace engine
