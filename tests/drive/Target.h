#pragma once

#include <optional>

#include "engine/widgets/WidgetListing.h"
#include "tests/drive/Command.h"

namespace drive {

// Something on the screen that a script names: the end of a node's path (see PathEndsIn), a "visible text"
// or a part of one, or x,y in pixels from the top left corner, as in a screenshot. A path that ends in #N names the
// Nth of the widgets that it finds, counted in reading order from 1, as the same card of a grid at every size.
class Target {
 public:
  explicit Target(Word word) : word_(std::move(word)) {}

  // On the screen, even if dimmed behind a dialog. A path also finds an active node of the 3D world.
  bool IsVisible() const;
  // A point, in the engine's pixels, at which a touch reaches it; nothing when it is covered or not there.
  std::optional<engine::Vec2> FindTouchPoint() const;
  // Why it has no touch point.
  std::string Trouble() const;

 private:
  std::optional<engine::Vec2> AsPoint() const;
  // Topmost first.
  std::vector<engine::VisibleWidget> MatchingWidgets() const;
  // Where matching nodes of the 3D world appear on the screen.
  std::vector<engine::Vec2> MatchingWorldPoints() const;

  Word word_;
};

// The node's path without "(Clone)".
std::string ShortPath(const engine::Node& node);
// Whether the node's path ends in `end`, as a script names it: one or more names joined by '/', "(Clone)" left out,
// where a name that ends in '*' takes any ending.
bool PathEndsIn(const engine::Node& node, const std::string& end);
// A point at which a touch reaches the widget, or whatever holds it and takes its touches.
std::optional<engine::Vec2> FindTouchPoint(const engine::VisibleWidget& widget);

}  // namespace drive
