/*
 * Lays clips out in time and tells which of them show, and how strongly, at a given moment. LineUp
 * must run first, after loading: it drops cues without a clip, gives the rest a start and sorts
 * them, and the lookups rely on all three.
 */
#include "engine/animation/timeline/Timeline.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void TimelineCue::Describe(TypeBuilder<TimelineCue>& type) {
  using T = TimelineCue;
  type.Field<&T::clip>().Shorthand();
  type.Fields<&T::at, &T::speed, &T::skip, &T::fade>();
}

// A clip of 3 seconds with skip 1 and speed 2 ends 1 second after its start. At speed 0 or less it
// takes no time.
float TimelineCue::End() const { return Start() + (speed > 0 ? (clip->length - skip) / speed : 0); }

float TimelineCue::Played(float time) const { return skip + std::max(0.f, time - Start()) * speed; }

void TimelineTrack::Describe(TypeBuilder<TimelineTrack>& type) {
  type.Fields<&TimelineTrack::target, &TimelineTrack::clips>();
}

std::vector<ClipSample> TimelineTrack::SamplesAt(float time) const {
  if (clips.empty()) return {};
  // The search starts at the second cue, so next[-1] exists even before the first cue's start.
  const auto next = std::upper_bound(clips.begin() + 1, clips.end(), time,
                                     [](float time, const TimelineCue& cue) { return time < cue.Start(); });
  const TimelineCue& cue = next[-1];
  const bool isFadingIn = &cue != &clips.front() && time < cue.Start() + cue.fade;
  if (!isFadingIn) return {{cue.clip, cue.Played(time)}};
  const float weight = (time - cue.Start()) / cue.fade;
  return {{next[-2].clip, next[-2].Played(time), 1 - weight}, {cue.clip, cue.Played(time), weight}};
}

void TimelineTrack::CollectEvents(float from, float to, std::vector<std::string>& methods) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    // A cue's events stop where the next cue starts, though it still shows during the fade.
    const float until = i + 1 < clips.size() ? std::min(to, clips[i + 1].Start()) : to;
    if (from < until) clips[i].clip->CollectEvents(clips[i].Played(from), clips[i].Played(until), methods);
  }
}

void Timeline::Describe(TypeBuilder<Timeline>& type) {
  type.Base<Asset>();
  type.Folder("Anim/Timeline");
  type.Fields<&Timeline::duration, &Timeline::loop, &Timeline::tracks>();
  type.AfterLoad<&Timeline::LineUp>();
}

void Timeline::LineUp() {
  float lastEnd = 0;
  for (TimelineTrack& track : tracks) {
    std::erase_if(track.clips, [](const TimelineCue& cue) { return !cue.clip; });
    float end = 0;
    for (TimelineCue& cue : track.clips) {
      // Cues of 2 and 3 seconds without `at` start at 0 and 2. This follows the file's order, so
      // sorting waits.
      cue.at = cue.at.value_or(end);
      end = cue.End();
      lastEnd = std::max(lastEnd, end);
    }
    std::ranges::stable_sort(track.clips, {}, &TimelineCue::Start);
  }
  if (duration <= 0) duration = lastEnd;
}

}  // namespace engine
