/*
 * Turns melodies written as text into 16-bit samples. Rendering fixes the total length first, then
 * parses the tracks, renders their notes through their voices and adds them into one float buffer,
 * which gets its echo, is scaled to a set peak and is cut to integers. Positions past the buffer's
 * end wrap round to its start, which is how a loop's tail comes to lie over its beginning.
 */
#include "engine/audio/synth/SoundScore.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Fault.h"
#include "engine/base/Strings.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr float kEchoSeconds = 0.7f;
constexpr float kPeak = 0.9f;

std::optional<int> ParsePitch(std::string_view name) {
  // A letter's place in this string is its distance from C in semitones, the blanks being the
  // black keys: E is at 4, F at 5.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kMiddleC = 60;
  if (name == "x") return kMiddleC;
  if (name.size() < 2 || kScale.find(name[0]) == std::string_view::npos) return std::nullopt;
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
  if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
  // "F#5" gives 60 + 12 + 5 + 1 = 78, and "Bb3" gives 60 - 12 + 11 - 1 = 58.
  return kMiddleC + 12 * (*octave - 4) + static_cast<int>(kScale.find(name[0])) + accidental;
}

bool AddWord(Melody& melody, const std::string& word) {
  if (word == "-") {
    // Adds 1 to the notes that end exactly here, so a whole chord is held together. After a rest
    // no note ends here, and the word merely passes a step.
    for (Melody::Note& note : melody.notes) note.steps += note.step + note.steps == melody.steps;
  } else if (word != ".") {
    for (const std::string& name : Split(word, '+')) {
      const std::optional<int> pitch = ParsePitch(name);
      if (!pitch) return false;
      melody.notes.push_back({.step = melody.steps, .pitch = *pitch});
    }
  }
  ++melody.steps;
  return true;
}

size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

float StepOf(const SoundTrack& track, const SoundScore& score) { return track.step > 0 ? track.step : score.step; }

void MixTrack(const SoundTrack& track, float step, RandomGenerator& random, std::vector<float>& mix) {
  const Melody melody = Melody::Parse(track.notes).value_or(Melody());
  // A tune has few different notes, so each pitch and length is rendered once.
  std::map<std::pair<int, int>, std::vector<float>> rendered;
  for (int round = 0; round < track.repeat; ++round) {
    for (const Melody::Note& note : melody.notes) {
      // Repeats reuse the same samples, so a noisy or scattered note sounds identical each time
      // and draws random numbers just once.
      std::vector<float>& samples = rendered[{note.pitch, note.steps}];
      if (samples.empty()) samples = track.voice.Render(note.pitch + track.transpose, note.steps * step, random);
      // Worked out from the step's number instead of added up, so rounding errors do not build up
      // over a long tune. The remainder needs a buffer that is not empty, which Render ensures.
      size_t at = SampleAt(track.start + static_cast<double>(round * melody.steps + note.step) * step) % mix.size();
      for (const float sample : samples) {
        mix[at] += track.volume * sample;
        if (++at == mix.size()) at = 0;
      }
    }
  }
}

// Four damped feedback delays whose lengths share no factor, so that their repeats blur into a room.
void AddEcho(std::vector<float>& mix, float amount, bool loop) {
  // At 32000 samples a second these last about 37 to 72 milliseconds.
  constexpr size_t kDelays[] = {1187, 1559, 1907, 2311};
  constexpr float kFeedback = 0.62f;
  constexpr float kBrightness = 0.45f;
  // All four delays listen to this copy, since the mix already holds the output of the earlier
  // ones.
  const std::vector<float> dry = mix;
  // A loop's room already rings with its own ending.
  const size_t leadIn = loop ? std::min(SampleAt(kEchoSeconds), dry.size()) : 0;
  for (const size_t delay : kDelays) {
    std::vector<float> line(delay);
    size_t at = 0;
    float damped = 0;
    const auto step = [&](float input) {
      // The slot is read before it is overwritten, so what comes out went in one full delay ago.
      // The smoothing dulls the sound a little more on each round.
      damped += kBrightness * (line[at] - damped);
      line[at] = input + kFeedback * damped;
      if (++at == delay) at = 0;
      return damped;
    };
    // Output is dropped here; this run just fills the delay line with the end of the loop.
    for (size_t i = dry.size() - leadIn; i < dry.size(); ++i) step(dry[i]);
    for (size_t i = 0; i < dry.size(); ++i) mix[i] += amount / std::size(kDelays) * step(dry[i]);
  }
}

}  // namespace

std::optional<Melody> Melody::Parse(std::string_view text) {
  Melody melody;
  for (const std::string& word : Split(ReplaceAll(text, "\n", " "), ' ')) {
    // Empty words and bar lines take up no step. One bad word discards the whole melody.
    if (!word.empty() && word != "|" && !AddWord(melody, word)) return std::nullopt;
  }
  return melody;
}

void SoundTrack::Describe(TypeBuilder<SoundTrack>& type) {
  using T = SoundTrack;
  type.Fields<&T::voice, &T::notes, &T::step, &T::start, &T::repeat, &T::transpose, &T::volume>();
  type.Check<&T::Check>(CheckedBy::DataCheck);
}

void SoundTrack::Check() {
  if (!Melody::Parse(notes)) ReportFault("notes: a word is no note, chord, x, - or .");
  if (std::min({step, start, voice.scatter}) < 0) ReportFault("step, start and scatter cannot be negative");
  // The voice divides by each of these three.
  if (std::min({voice.decay, voice.release, voice.ringDecay}) <= 0) ReportFault("decays and release must be above 0");
}

void SoundScore::Describe(TypeBuilder<SoundScore>& type) {
  using T = SoundScore;
  type.Fields<&T::tracks, &T::step, &T::loop, &T::echo>();
}

float SoundScore::Seconds() const {
  float seconds = 0;
  for (const SoundTrack& track : tracks) {
    const int steps = Melody::Parse(track.notes).value_or(Melody()).steps * track.repeat;
    // The longest track decides. 8 words played twice at 0.1 seconds take 1.6 seconds after the
    // start; a loop leaves out the tail, which MixTrack wraps round.
    seconds = std::max(seconds, track.start + steps * StepOf(track, *this) + (loop ? 0 : track.voice.Tail()));
  }
  return seconds + (echo > 0 && !loop ? kEchoSeconds : 0);
}

std::vector<int16_t> SoundScore::Render() const {
  std::vector<float> mix(SampleAt(Seconds()));
  if (mix.empty()) return {};
  // Made anew for each call and shared by the tracks in turn, so reordering them changes what each
  // one draws.
  RandomGenerator random;
  for (const SoundTrack& track : tracks) MixTrack(track, StepOf(track, *this), random, mix);
  if (echo > 0) AddEcho(mix, echo, loop);
  // Has to follow the echo, which can raise the peak. The loudest sample lands near 29490, inside
  // the 16-bit range, so track volumes matter only relative to each other.
  Normalise(mix, kPeak * INT16_MAX);
  return {mix.begin(), mix.end()};
}

}  // namespace engine
