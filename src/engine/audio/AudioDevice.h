#pragma once

#include <string>

#include "engine/base/numbers/Math.h"

namespace engine {

class AudioClip;

// The sound card. Until it is opened (the driver and most tests never do), everything here is silent and free.
class AudioDevice {
 public:
  // Warns on standard error and answers false when the machine has no sound device.
  static bool Open();
  static void Close();

  // A bus is a named group of sounds with a common gain, 1 at first.
  static void SetBusGain(const std::string& bus, float gain);
  static float BusGain(const std::string& bus);

  // Waits until every clip that has been asked for is synthesised; each then starts at its channel's next Apply.
  static void AwaitSyntheses();
};

// One clip sounding on the device, from construction until it ends or this is destroyed. A long clip that is heard for
// the first time starts a little later, at an Apply once it has been synthesised; until then it counts as sounding.
class AudioChannel {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // Where the sound comes from: x to the listener's right, y up, z ahead. Zero is the middle.
    Vec3 direction;
  };

  AudioChannel(const AudioClip& clip, const Settings& settings);
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;
  ~AudioChannel();

  void Apply(const Settings& settings);
  bool IsSounding() const;

 private:
  void StartWhenReady();

  unsigned source_ = 0;
  const AudioClip* waitingFor_ = nullptr;
};

}  // namespace engine
