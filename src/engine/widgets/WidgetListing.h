#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A node of a canvas of which some part lies on the screen. Another may cover it; PointerRouter::HitTest tells.
struct VisibleWidget {
  Handle<Node> node;
  std::string text;       // of its label, without markup
  Rect screenRect;        // the unclipped part in pixels, origin at the bottom left
  bool drawn = false;     // it has a graphic, and does not only hold others
  bool tappable = false;  // it handles taps and is not greyed out
  bool draggable = false;
};

// In drawing order.
std::vector<VisibleWidget> ListVisibleWidgets();

}  // namespace engine
