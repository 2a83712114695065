/*
 * Synthesises single notes from a voice's settings. For each copy in a crowd, a short-lived
 * NoteSound runs an oscillator, then filters, then an envelope, while pitch and filter tuning are
 * refreshed at a slower control rate. The copies are summed at random offsets and levels, and the
 * result is scaled to a peak of 1. Phases are counted in turns, not radians, up to the point where
 * a sine is taken.
 */
#include "engine/audio/synth/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
// Pitch and filters move once in this many samples.
constexpr int kControlInterval = 32;

// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  struct Output {
    float low;
    float band;
    float high;
  };

  // Changes the coefficients and leaves the filter's state alone, so it can be called in mid-note.
  void Tune(float hertz, float sharpness) {
    constexpr float kHighest = 0.45f * kSampleRate;
    // The upper limit of 14400 Hz keeps the angle below a quarter turn, where the tangent would
    // shoot off to infinity.
    gain_ = std::tan(kTurn / 2 * std::clamp(hertz, 1.0f, kHighest) * kSampleSeconds);
    damping_ = 1 / sharpness;
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
  }

  Output Step(float input) {
    const float band = scale_ * (first_ + gain_ * (input - second_));
    const float low = second_ + gain_ * band;
    first_ = 2 * band - first_;
    second_ = 2 * low - second_;
    // Scaling the band by the damping holds its peak at 1 whatever the sharpness. The high output
    // is what the other two leave of the input.
    return {low, band * damping_, input - damping_ * band - low};
  }

 private:
  float gain_ = 0;
  float damping_ = 1;
  float scale_ = 1;
  float first_ = 0;
  float second_ = 0;
};

constexpr int kFormantCount = 3;
using Formants = std::array<float, kFormantCount>;

Formants FormantsOf(char vowel) {
  switch (vowel) {
    case 'a': return {780, 1250, 2700};
    case 'e': return {500, 1950, 2650};
    case 'i': return {320, 2350, 3050};
    case 'o': return {500, 860, 2600};
    case 'u': return {340, 780, 2400};
    case 'r': return {430, 1250, 1650};
    // Serves m, and any letter not listed above.
    default: return {230, 1100, 2300};
  }
}

// The value at `progress` (0 to 1) along `count` evenly spread points.
float AlongPath(size_t count, float progress, auto valueAt) {
  // With 3 points and a progress of 0.75 the position is 1.5, halfway between the second and the
  // third. At a progress of 1 the index is already the last, hence the limit on its neighbour
  // below.
  const float position = progress * static_cast<float>(count - 1);
  const auto index = static_cast<size_t>(position);
  return std::lerp(valueAt(index), valueAt(std::min(index + 1, count - 1)), position - static_cast<float>(index));
}

float AlongPath(const std::vector<float>& path, float progress) {
  return path.empty() ? 0 : AlongPath(path.size(), progress, [&](size_t i) { return path[i]; });
}

// Rounding down works for negative phases too: -0.25 becomes 0.75.
float Wrapped(float phase) { return phase - std::floor(phase); }

// A saw whose jump is rounded over two samples, so that high notes do not alias.
float SmoothSaw(float phase, float step) {
  // The edge runs from 1 to 0 just after the jump and from 0 to -1 just before it, so both sides
  // meet at 0. With a step of 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65.
  const float edge = phase < step ? 1 - phase / step : phase > 1 - step ? (1 - phase) / step - 1 : 0;
  return 2 * phase - 1 + edge * std::abs(edge);
}

// One copy of a note, sample by sample.
class NoteSound {
 public:
  NoteSound(const Voice& voice, float pitch, float seconds, RandomGenerator& random)
      : voice_(voice), random_(random), pitch_(pitch), seconds_(seconds) {
    constexpr float kSlowestVibrato = 5;
    constexpr float kFastestVibrato = 6.5f;
    // Drawn per copy, so that a crowd does not waver in unison.
    vibratoRate_ = random.Range(kSlowestVibrato, kFastestVibrato);
  }

  // Must be called with 0, 1, 2 and so on, because phases, filters and decay advance with each
  // call. Index 0 also does the first tuning, before which the oscillator stands still.
  float Sample(int index) {
    const float time = static_cast<float>(index) * kSampleSeconds;
    if (index % kControlInterval == 0) Steer(time);
    return Filtered(Oscillate()) * Level(time);
  }

 private:
  void Steer(float time) {
    constexpr float kConcertPitch = 69;
    constexpr float kConcertHertz = 440;
    // Stays at 1 during the release, so the paths hold their last value.
    const float progress = std::min(time / seconds_, 1.0f);
    const float bend = AlongPath(voice_.bend, progress) + voice_.vibrato * std::sin(kTurn * vibratoRate_ * time);
    // Pitch 81 without bend is 12 above 69, so 880 Hz, or 0.0275 turns a sample.
    step_ = kConcertHertz * std::exp2((pitch_ + bend - kConcertPitch) / 12) * kSampleSeconds;
    // The depth is given in radians and divided into turns to match the phase.
    ring_ = voice_.ringDepth / kTurn * std::exp(-time / voice_.ringDecay);
    TuneFilters(progress);
  }

  void TuneFilters(float progress) {
    constexpr float kFlat = 0.75f;
    constexpr float kBandSharpness = 2;
    constexpr float kFormantSharpness = 7;
    // These conditions mirror the ones in Filtered. The low and band outputs of a filter that was
    // never tuned would stay at 0.
    if (!voice_.lowPass.empty()) low_.Tune(AlongPath(voice_.lowPass, progress), kFlat);
    if (!voice_.bandPass.empty()) band_.Tune(AlongPath(voice_.bandPass, progress), kBandSharpness);
    if (voice_.highPass > 0) high_.Tune(voice_.highPass, kFlat);
    for (int formant = 0; formant < kFormantCount && !voice_.vowels.empty(); ++formant) {
      const auto hertzAt = [&](size_t i) { return FormantsOf(voice_.vowels[i])[formant]; };
      mouth_[formant].Tune(AlongPath(voice_.vowels.size(), progress, hertzAt), kFormantSharpness);
    }
  }

  float Oscillate() {
    phase_ = Wrapped(phase_ + step_);
    ringPhase_ = Wrapped(ringPhase_ + step_ * voice_.ringRatio);
    const float phase = ring_ == 0 ? phase_ : Wrapped(phase_ + ring_ * std::sin(kTurn * ringPhase_));
    switch (voice_.wave) {
      case Waveform::Sine: return std::sin(kTurn * phase);
      case Waveform::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
      // Two saws half a turn apart cancel to a flat -1 in the first half and 1 in the second, with
      // both edges rounded.
      case Waveform::Square: return SmoothSaw(phase, step_) - SmoothSaw(Wrapped(phase + 0.5f), step_);
      case Waveform::Saw: return SmoothSaw(phase, step_);
      case Waveform::Noise: return random_.Range(-1.0f, 1.0f);
    }
    return 0;
  }

  float Filtered(float sample) {
    constexpr Formants kFormantLevels = {1, 0.9f, 0.5f};
    // The mouth's bands run side by side on the raw wave and are summed; the filters after them
    // run one behind the other.
    if (!voice_.vowels.empty()) {
      float spoken = 0;
      for (int i = 0; i < kFormantCount; ++i) spoken += kFormantLevels[i] * mouth_[i].Step(sample).band;
      sample = spoken;
    }
    if (!voice_.lowPass.empty()) sample = low_.Step(sample).low;
    if (!voice_.bandPass.empty()) sample = band_.Step(sample).band;
    return voice_.highPass > 0 ? high_.Step(sample).high : sample;
  }

  float Level(float time) {
    decayed_ *= decayPerSample_;
    // An attack of 0 skips the division, since the time is never below 0.
    const float rise = time < voice_.attack ? time / voice_.attack : 1;
    const float fall = time > seconds_ ? std::max(1 - (time - seconds_) / voice_.release, 0.0f) : 1;
    // Squaring the fall leaves a quarter of the level halfway through the release. A sustain of 1
    // cancels the decay.
    return rise * std::lerp(voice_.sustain, 1.0f, decayed_) * fall * fall;
  }

  const Voice& voice_;
  RandomGenerator& random_;
  float pitch_;
  float seconds_;
  float vibratoRate_ = 0;
  float step_ = 0;  // Turns per sample.
  float phase_ = 0;
  float ring_ = 0;
  float ringPhase_ = 0;
  float decayed_ = 1;
  // Reads the voice reference, which is declared first and therefore already set.
  float decayPerSample_ = std::exp(-kSampleSeconds / voice_.decay);
  Filter low_;
  Filter band_;
  Filter high_;
  std::array<Filter, kFormantCount> mouth_;
};

}  // namespace

void Describe(EnumBuilder<Waveform>& type) {
  using enum Waveform;
  type.Values<Sine, Triangle, Square, Saw, Noise>();
}

void Voice::Describe(TypeBuilder<Voice>& type) {
  using T = Voice;
  type.Fields<&T::wave, &T::bend, &T::vibrato, &T::ringRatio, &T::ringDepth, &T::ringDecay>();
  type.Fields<&T::lowPass, &T::bandPass, &T::highPass, &T::vowels>();
  type.Fields<&T::attack, &T::decay, &T::sustain, &T::release, &T::copies, &T::spread, &T::scatter>();
}

std::vector<float> Voice::Render(float pitch, float seconds, RandomGenerator& random) const {
  constexpr float kQuietestCopy = 0.4f;
  const int length = static_cast<int>((seconds + release) * kSampleRate);
  const int latest = static_cast<int>(scatter * kSampleRate);
  // Leaves room for a copy that starts as late as the scatter allows.
  std::vector<float> samples(length + latest);
  for (int copy = 0; copy < copies; ++copy) {
    NoteSound note(*this, pitch + random.Range(-spread, spread), seconds, random);
    // Squared, so that a crowd starts together and thins out.
    const float lateness = random.Value();
    // With a scatter of 0.4 seconds, a draw of 0.5 starts the copy 0.1 seconds late.
    const int start = static_cast<int>(lateness * lateness * static_cast<float>(latest));
    const float level = random.Range(kQuietestCopy, 1.0f);
    for (int i = 0; i < length; ++i) samples[start + i] += level * note.Sample(i);
  }
  Normalise(samples, 1);
  return samples;
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Silent or empty input is left as it is, which avoids dividing by 0.
  if (loudest == 0) return;
  for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace engine
