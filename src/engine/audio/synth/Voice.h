#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

class RandomGenerator;

inline constexpr int kSampleRate = 32000;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
void Describe(EnumBuilder<Waveform>& type);

// How one note sounds: an oscillator, filters and an envelope. Times are in seconds. A list is a path whose values are
// spread evenly over the note.
struct Voice {
  static void Describe(TypeBuilder<Voice>& type);

  Waveform wave = Waveform::Sine;
  std::vector<float> bend;  // Semitones.
  float vibrato = 0;        // Semitones.

  // A second sine shakes the phase, for bells, mallets and plucked strings.
  float ringRatio = 1;
  float ringDepth = 0;
  float ringDecay = 0.2f;

  std::vector<float> lowPass;   // Hertz.
  std::vector<float> bandPass;  // Hertz.
  float highPass = 0;           // Hertz.
  std::string vowels;           // A path through the mouth shapes a, e, i, o, u, r and m.

  float attack = 0.003f;
  float decay = 0.2f;  // The time in which the level above `sustain` falls to about a third.
  float sustain = 1;
  float release = 0.04f;

  // A crowd: copies of the note, each out of tune by up to `spread` semitones and late by up to `scatter`.
  int copies = 1;
  float spread = 0;
  float scatter = 0;

  // How long a note goes on after it is let go.
  float Tail() const { return release + scatter; }
  // One note, held for `seconds`, with its loudest sample at 1. Pitch 69 is the A at 440 Hz.
  std::vector<float> Render(float pitch, float seconds, RandomGenerator& random) const;
};

// Scales the samples so that the loudest is `peak`.
void Normalise(std::vector<float>& samples, float peak);

}  // namespace engine
