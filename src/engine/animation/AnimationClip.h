#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/assets/Asset.h"

namespace engine {

// Keyframes for the nodes of a tree, from a file in data/Anim/Clip. docs/data.md describes the format.
class AnimationClip : public Asset {
 public:
  struct Track {
    // The end of a path below the animated node; empty for that node itself.
    std::string target;
    const TrackKind* kind;
    Keyframes keys;
  };
  // Sets a float of the animator, in steps.
  struct FloatTrack {
    std::string name;
    Keyframes keys;
  };
  struct Event {
    float time;
    std::string method;
  };

  static void Describe(TypeBuilder<AnimationClip>& type);

  // Where in the clip a playback is that has run for `seconds`.
  float LocalTime(float seconds) const;
  // Appends the methods of the events from `from` on and before `to`, in seconds of playback.
  void CollectEvents(float from, float to, std::vector<std::string>& methods) const;

  // Seconds, above 0.
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<FloatTrack> floats;
  std::vector<Event> events;

 private:
  void Read(const Data& data, DataReader& reader);
  void ReadTrack(const Data& track, Interpolation interpolation, DataReader& reader);
  void ReadEvent(const Data& event);
  float LastKeyTime() const;
};

}  // namespace engine
