/*
 * Steps a timeline's clock, poses the node of each track and then sends the events passed.
 * Bindings remember which node a track uses; an Animator on it takes the samples, and other nodes
 * get a rig here. Posing and messages can call back into the player, so the order of steps
 * matters.
 */
#include "engine/animation/timeline/TimelinePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fault.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Roster.h"

namespace engine {

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& type) {
  using T = TimelinePlayer;
  type.Base<Component>();
  type.Field<&T::timeline>().Shorthand();
  type.Fields<&T::playOnEnable, &T::unscaledTime>();
}

void TimelinePlayer::Stop() {
  playing_ = false;
  time = 0;
  for (const auto& [track, node] : bindings_) Release(track);
}

void TimelinePlayer::Bind(int track, Handle<Node> node) {
  if (!timeline || track < 0 || track >= std::ssize(timeline->tracks)) {
    Fail(GetNode()->Path() + ": the timeline has no track " + std::to_string(track));
  }
  // Release finds the old node through its binding, so it comes before the change.
  Release(track);
  bindings_[track] = node;
}

void TimelinePlayer::Evaluate() {
  for (int track = 0; timeline && track < std::ssize(timeline->tracks); ++track) {
    if (const Handle<Node> node = NodeOf(track)) Pose(track, *node);
  }
}

void TimelinePlayer::Advance(float seconds) {
  if (!playing_ || !timeline) return;
  const float from = time;
  const float to = from + seconds;
  const bool wraps = timeline->loop && timeline->duration > 0 && to >= timeline->duration;
  // With duration 10, a looping step from 9.8 by 0.5 reaches 10.3 and shows 0.3.
  time = wraps ? Repeat(to, timeline->duration) : to;
  // Posing and messages may change `time`, for instance through Stop.
  const float shown = time;
  Evaluate();
  SendEvents(from, to);
  if (wraps) SendEvents(0, shown);
}

void TimelinePlayer::OnEnabled() {
  Roster<TimelinePlayer>::Join(this);
  if (playOnEnable) Play();
}

void TimelinePlayer::OnDisabled() {
  Roster<TimelinePlayer>::Leave(this);
  Stop();
}

Handle<Node> TimelinePlayer::NodeOf(int track) {
  // The entry is made even when the lookup fails, so a missing node is reported once. A node bound
  // by code is already there and wins over the target.
  const auto [binding, isNew] = bindings_.try_emplace(track);
  const std::string& target = timeline->tracks[track].target;
  if (isNew && !target.empty()) {
    binding->second = target == "." ? GetNode() : GetNode()->Find(target);
    if (!binding->second) ReportMissing("animated node", target + " under " + Name());
  }
  return binding->second;
}

void TimelinePlayer::Pose(int track, Node& node) {
  std::vector<ClipSample> samples = timeline->tracks[track].SamplesAt(time);
  if (const Handle<Animator> animator = node.GetComponent<Animator>()) return animator->Override(std::move(samples));
  Rig& rig = rigs_.try_emplace(track, &node).first->second;
  rig.AddLayer(samples);
  rig.Apply();
}

void TimelinePlayer::Release(int track) {
  // Asking by [] alone could insert an empty binding, and NodeOf would then skip the target.
  const Handle<Node> node = bindings_.contains(track) ? bindings_[track] : nullptr;
  if (const Handle<Animator> animator = node ? node->GetComponent<Animator>() : nullptr) animator->EndOverride();
  // The rig leaves the map first, as its writes can run hooks that reach this player.
  if (auto rig = rigs_.extract(track)) rig.mapped().Release();
}

void TimelinePlayer::SendEvents(float from, float to) {
  for (int track = 0; IsAlive() && track < std::ssize(timeline->tracks); ++track) {
    std::vector<std::string> methods;
    timeline->tracks[track].CollectEvents(from, to, methods);
    // A message can rebind the track or destroy the node, so the node is asked for again each
    // time.
    for (const std::string& method : methods) {
      if (const Handle<Node> node = NodeOf(track)) node->SendMessage(method);
    }
  }
}

}  // namespace engine
