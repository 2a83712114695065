#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// The volume controls that sources can play through, each known by a parameter's name.
class AudioMixer : public Asset {
 public:
  static void Describe(TypeBuilder<AudioMixer>& type);

  // 0 dB leaves the sound as it is. A name that the mixer lacks is reported.
  void SetDecibels(const std::string& parameter, float decibels) const;

 private:
  std::vector<std::string> parameters_;
};

}  // namespace engine
