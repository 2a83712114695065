#pragma once

#include <map>

#include "engine/animation/timeline/Timeline.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a timeline on the nodes that its tracks name or that code binds to them. On a node with an Animator a track
// takes the place of the first layer, so the face lives on. Without `loop` the last clips simply go on.
class TimelinePlayer : public Component {
 public:
  static void Describe(TypeBuilder<TimelinePlayer>& type);

  // From the present time.
  void Play() { playing_ = true; }
  // Back to the start; the nodes are left to themselves again.
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Tracks count from 0. Binding an empty handle frees the track's node.
  void Bind(int track, Handle<Node> node);
  // Poses every node for `time`.
  void Evaluate();
  // One step; the frame loop does this for enabled players.
  void Advance(float seconds);

  const Timeline* timeline = nullptr;
  bool playOnEnable = true;
  bool unscaledTime = false;
  // Seconds from the start.
  float time = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Handle<Node> NodeOf(int track);
  void Pose(int track, Node& node);
  void Release(int track);
  void SendEvents(float from, float to);

  bool playing_ = false;
  std::map<int, Handle<Node>> bindings_;
  std::map<int, Rig> rigs_;
};

}  // namespace engine
