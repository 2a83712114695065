#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Voice.h"

namespace engine {

// A line of music with one word a step: a note ("C4", "F#5", "Bb3"), a chord ("C4+E4"), "x" for a drum stroke, "-" to
// hold the word before, or "." to rest. Bar lines ("|") are for the reader.
struct Melody {
  struct Note {
    int step = 0;
    int steps = 1;
    int pitch = 0;
  };

  // Nothing when a word is none of the above.
  static std::optional<Melody> Parse(std::string_view text);

  std::vector<Note> notes;
  int steps = 0;
};

// One voice playing one melody.
struct SoundTrack {
  static void Describe(TypeBuilder<SoundTrack>& type);

  Voice voice;
  std::string notes = "x";
  float step = 0;   // Seconds a word; 0 takes the score's.
  float start = 0;  // Seconds.
  int repeat = 1;
  int transpose = 0;
  float volume = 1;

 private:
  void Check();
};

// A sound or a tune, as tracks that play together.
struct SoundScore {
  static void Describe(TypeBuilder<SoundScore>& type);

  std::vector<SoundTrack> tracks;
  float step = 0.1f;
  // What still rings after the last step is folded into the start, so that the end joins it without a seam.
  bool loop = false;
  // How much of a room's echo is mixed in, from 0 to 1.
  float echo = 0;

  float Seconds() const;
  // One channel at `kSampleRate`, the same every time.
  std::vector<int16_t> Render() const;
};

}  // namespace engine
