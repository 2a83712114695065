#pragma once

#include <span>

#include "engine/widgets/Widget.h"

namespace engine {

// A shown node of a canvas, with what it inherits from the nodes above it.
struct CanvasStep {
  Node& node;
  std::span<Widget* const> widgets;  // the enabled ones
  SubtreeEffect effect;              // what they do to the children
  float alpha;
  Vec3 worldShift;
  Rect screenClip;
  bool catchesTouches;
};

// Goes through every shown node of every canvas from back to front. The tree must not change meanwhile.
class CanvasWalk {
 public:
  virtual ~CanvasWalk() = default;
  void Run();

 protected:
  // False leaves out the node's children and its Leave.
  virtual bool Enter(const CanvasStep& step) = 0;
  virtual void Leave(const CanvasStep& /*step*/) {}

 private:
  struct Inherited {
    float alpha = 1;
    Vec3 worldShift{0};
    Rect screenClip;
    bool catchesTouches = true;
  };

  static bool TakeOwnSettings(const Node& node, Inherited& state);
  void Visit(Node& node, Inherited state, bool startsLayer);
};

}  // namespace engine
