#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/assets/Asset.h"

namespace engine {

// One clip on a track. It plays until the next has faded in; the first also covers the time before its start.
struct TimelineCue {
  static void Describe(TypeBuilder<TimelineCue>& type);

  const AnimationClip* clip = nullptr;
  // Seconds; left out, where the clip before it ends.
  std::optional<float> at;
  float speed = 1;
  // Seconds of the clip that are skipped, to put figures out of step.
  float skip = 0;
  float fade = 0.15f;

  float Start() const { return at.value_or(0); }
  float End() const;
  // How far the clip has played at a time of the timeline.
  float Played(float time) const;
};

// A row of clips for one node.
struct TimelineTrack {
  static void Describe(TypeBuilder<TimelineTrack>& type);

  std::vector<ClipSample> SamplesAt(float time) const;
  // Appends the methods of the clips' events from `from` on and before `to`.
  void CollectEvents(float from, float to, std::vector<std::string>& methods) const;

  // The end of a path below the player, or "." for the player's node. Empty for a track that code binds.
  std::string target;
  std::vector<TimelineCue> clips;
};

// A cut-scene's tracks, from a file in data/Anim/Timeline.
class Timeline : public Asset {
 public:
  static void Describe(TypeBuilder<Timeline>& type);

  // Seconds; left out, until the last clip has played once.
  float duration = 0;
  bool loop = false;
  std::vector<TimelineTrack> tracks;

 private:
  void LineUp();
};

}  // namespace engine
