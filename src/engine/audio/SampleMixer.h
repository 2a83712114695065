#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// Sums mono 16-bit clips into an interleaved stereo stream. The sound card's thread mixes while the game's thread
// adds, changes and removes channels, so every member takes the same lock.
class SampleMixer {
 public:
  using Samples = std::shared_ptr<const std::vector<int16_t>>;
  using Id = uint32_t;

  struct Settings {
    float gain = 1;
    float pitch = 1;  // 2 plays twice as fast, an octave higher.
    bool loop = false;
    float pan = 0;  // -1 is heard on the left only, 1 on the right only.
  };

  // `step` is how many of a clip's samples pass in one of the stream's at a pitch of 1.
  explicit SampleMixer(double step) : step_(step) {}

  // A channel is silent until it is given its samples. Ids are never given twice, so an unknown one is ignored.
  Id Add(const Settings& settings);
  void Start(Id channel, Samples samples);
  void Apply(Id channel, const Settings& settings);
  void Remove(Id channel);
  // Until the clip has ended, and while the channel waits for its samples.
  bool IsSounding(Id channel) const;

  // Overwrites `stereo` (left, right, left, ...) with the sum of what sounds. A sum beyond [-1, 1] is left to the
  // device's conversion, which keeps it in range.
  void Mix(std::span<float> stereo);

 private:
  struct Channel {
    Id id = 0;
    Settings settings;
    Samples samples;
    double position = 0;  // in the clip's samples
    bool ended = false;
  };

  Channel* Find(Id channel);
  void MixInto(Channel& channel, std::span<float> stereo) const;

  mutable std::mutex mutex_;
  double step_;
  std::vector<Channel> channels_;
};

}  // namespace engine
