/*
 * Turns decibel settings into linear gains on the device's buses, where a parameter's name doubles
 * as the name of its bus.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
  type.Base<Asset>();
  type.Field<&AudioMixer::parameters_>();
}

void AudioMixer::SetDecibels(const std::string& parameter, float decibels) const {
  constexpr float kSilence = -80;
  if (std::ranges::count(parameters_, parameter) == 0) return ReportMissing("mixer parameter", parameter);
  // -20 dB gives a gain of 0.1; from -80 dB down the bus is fully silent.
  AudioDevice::SetBusGain(parameter, decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20));
}

}  // namespace engine
