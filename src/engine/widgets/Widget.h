#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace engine {

class Painter;

// What a node's widgets do to everything below the node.
struct SubtreeEffect {
  float alpha = 1;
  Vec2 shift{0};  // of the picture only, in the node's units
  bool clips = false;
  float clipRadius = 0;
};

// A component that takes part in drawing, hit testing or laying out a canvas.
class Widget : public Component {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // Draw in the node's LocalRect: before its children and, where the node clips them, after.
  virtual void Paint(Painter& /*painter*/) {}
  virtual void PaintOver(Painter& /*painter*/) {}
  virtual void Affect(SubtreeEffect& /*effect*/) const {}

  // The size that the content asks for when it may be `availableWidth` wide, which can be kUnlimited.
  virtual Vec2 PreferredSize(float /*availableWidth*/) { return Vec2(0); }

 protected:
  // Call when the preferred size has changed.
  void InvalidateLayout();
};

}  // namespace engine
