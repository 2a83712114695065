/*
 * Reads a clip from data, then tells where in it a playback stands and which events a step passes.
 * Read takes length, loop and ease first, because the tracks are built from them. It sorts the
 * events before LastKeyTime, which takes the last one in the list as the latest.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <span>

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// A missing key gives an empty span, so the loops in Read simply do nothing.
std::span<const Data> EntriesOf(const Data& clip, std::string_view key) {
  const Data* map = clip.Find(key);
  if (map && !map->IsMap()) map->Fail("expected a map");
  return map ? std::span(map->Items()) : std::span<const Data>();
}

template <class T>
T ReadOr(const Data& map, std::string_view key, T value, DataReader& reader) {
  if (const Data* entry = map.Find(key)) reader.Read(value, *entry);
  return value;
}

}  // namespace

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Base<Asset>();
  type.Folder("Anim/Clip");
  type.Reader<&AnimationClip::Read>();
}

float AnimationClip::LocalTime(float seconds) const {
  // With a length of 2, a looping clip stands at 1 after 5 seconds, and any other holds its end at
  // 2.
  return loop && length > 0 ? Repeat(seconds, length) : std::min(seconds, length);
}

void AnimationClip::CollectEvents(float from, float to, std::vector<std::string>& methods) const {
  if (events.empty() || length <= 0) return;
  // The lap before the one that `from` lies in may still owe an event at its very end.
  const int firstLap = loop ? std::max(0, FloorToInt(from / length) - 1) : 0;
  const int lastLap = loop ? FloorToInt(to / length) : 0;
  // With length 2, an event at 2 and a step from 2 to 2.1, lap 0 puts the event at 2 and it is
  // sent; lap 1 alone would put it at 4.
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const Event& event : events) {
      const float time = lap * length + event.time;
      // The end is left out, so an event on the border of two steps is sent by the second only.
      if (time >= from && time < to) methods.push_back(event.method);
    }
  }
}

void AnimationClip::Read(const Data& data, DataReader& reader) {
  constexpr float kLengthOfAPose = 1;
  data.ExpectKeys({"name", "length", "loop", "ease", "tracks", "floats", "events"});
  length = ReadOr(data, "length", 0.f, reader);
  loop = ReadOr(data, "loop", false, reader);
  const Interpolation interpolation = ReadOr(data, "ease", Interpolation::Smooth, reader);
  for (const Data& track : EntriesOf(data, "tracks")) ReadTrack(track, interpolation, reader);
  for (const Data& track : EntriesOf(data, "floats")) {
    // Floats always step; the clip's `ease` does not reach them.
    floats.push_back({track.Key(), Keyframes(track, TrackKind::Keys::Number, Interpolation::Step, length, loop)});
  }
  for (const Data& event : EntriesOf(data, "events")) ReadEvent(event);
  // Stable, so events at the same time keep the order in which they were read.
  std::ranges::stable_sort(events, {}, &Event::time);
  // Without a length the latest key or event sets it: keys up to 0.8 give 0.8. A clip with nothing
  // after 0 is a pose and gets 1, which keeps the length above 0.
  if (length <= 0) length = LastKeyTime() > 0 ? LastKeyTime() : kLengthOfAPose;
  if (!events.empty() && events.back().time > length) data.Report("an event lies after the end of the clip");
}

void AnimationClip::ReadTrack(const Data& track, Interpolation interpolation, DataReader& reader) {
  const std::string& name = track.Key();
  // "arm.x" animates `x` of the target "arm"; plain "x" has no dot and means the animated node
  // itself.
  const size_t dot = name.rfind('.');
  const TrackKind* kind = TrackKind::Find(dot == name.npos ? name : name.substr(dot + 1));
  if (!kind) return track.Report("unknown kind of track");
  // The long form holds its keys under "keys" and may set its own ease; in the short form the
  // track itself is the map of keys.
  const Data* ownKeys = track.Find("keys");
  if (ownKeys) track.ExpectKeys({"ease", "keys"});
  const Keyframes keys(ownKeys ? *ownKeys : track, kind->keys, ReadOr(track, "ease", interpolation, reader), length,
                       loop);
  tracks.push_back({dot == name.npos ? "" : name.substr(0, dot), kind, keys});
}

void AnimationClip::ReadEvent(const Data& event) {
  DataReader::ExpectName("animation event", event);
  // The key of the entry is the time and its value the method, so the key is wrapped as a scalar
  // to be read as a number.
  events.push_back({event.Derive(Data::Kind::Scalar, event.Key()).AsFloat(), event.AsString()});
}

float AnimationClip::LastKeyTime() const {
  float last = events.empty() ? 0 : events.back().time;
  for (const Track& track : tracks) last = std::max(last, track.keys.EndTime());
  for (const FloatTrack& track : floats) last = std::max(last, track.keys.EndTime());
  return last;
}

}  // namespace engine
