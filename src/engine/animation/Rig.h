#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/numbers/Math.h"

namespace engine {

class AnimationClip;
class Node;
struct Channel;

// A moment of a clip, and its share in a blend.
struct ClipSample {
  const AnimationClip* clip;
  // Since the playback began; the clip loops or holds its end.
  float seconds;
  float weight = 1;
};

// Poses a tree of nodes from clips. It notes each property's rest value when a clip first needs it, and puts that
// back, once, when no clip animates the property any more.
class Rig {
 public:
  explicit Rig(Handle<Node> root) : root_(root) {}

  // Blends samples over the layers given so far. What they leave out, or the weight that they lack, shows through.
  void AddLayer(std::span<const ClipSample> samples);
  // Writes the layers to the nodes, and starts the next pose empty.
  void Apply();
  // Back to the rest pose; nodes are looked up anew afterwards.
  void Release();

 private:
  struct Slot {
    Handle<Node> node;
    const Channel* channel;
    Vec4 rest;
    Vec4 below;
    Vec4 value;
    bool isAnimated = false;
    bool wasAnimated = false;

    Vec4 Unanimated() const;
  };

  void Blend(const ClipSample& sample);
  // The slot of each track of the clip.
  const std::vector<size_t>& SlotsOf(const AnimationClip& clip);
  size_t SlotOf(Handle<Node> node, const Channel* channel);

  Handle<Node> root_;
  std::vector<Slot> slots_;
  std::map<const AnimationClip*, std::vector<size_t>> slotsByClip_;
};

}  // namespace engine
