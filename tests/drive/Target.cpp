/*
 * Turns a word of a script into what it names on the screen, and into a point where a finger would
 * reach it. FindTouchPoint tries the word as a point, then as widgets, then as nodes of the 3D
 * world, and the first that can be touched wins. Names and texts only pick the candidates; the
 * pointer router's hit test decides whether something lies over them. Widgets and nodes are looked
 * up anew at each call, so an answer holds for the current frame. Points count upward from the
 * bottom of the screen, unlike those in scripts.
 */
#include "tests/drive/Target.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/canvas/Canvas.h"
#include "tests/drive/Languages.h"

namespace drive {

using namespace engine;

namespace {

std::string WithoutClone(const std::string& path) { return ReplaceAll(path, "(Clone)", ""); }

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + (rect.max - rect.min) * fraction; }

bool IsOnScreen(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= Screen::Size().x && point.y <= Screen::Size().y;
}

// The walk turns back at a canvas, because what lies under it is found as widgets, and at an
// inactive node, which hides everything below it.
void CollectWorldNodes(const Node& node, const std::string& end, std::vector<const Node*>& found) {
  if (!node.IsActive() || node.GetComponent<Canvas>()) return;
  if (PathEndsIn(node, end)) found.push_back(&node);
  for (const auto& child : node.ChildNodes()) CollectWorldNodes(*child, end, found);
}

// "slotPrefab#2": the path and the place, from 1, of the one meant among those that it names; 0 for them all.
std::pair<std::string, size_t> SplitOrdinal(const std::string& text) {
  const size_t hash = text.rfind('#');
  if (hash == std::string::npos || hash + 1 == text.size()) return {text, 0};
  const std::optional<float> nth = ParseFloat(text.substr(hash + 1));
  // The cast drops the fraction, so 1.5 becomes 1 and no longer equals itself. "card#2" gives
  // "card" and 2, while "card#0", "card#1.5" and "card#" stay whole and are sought as plain names.
  if (!nth || *nth < 1 || *nth != float(size_t(*nth))) return {text, 0};
  return {text.substr(0, hash), size_t(*nth)};
}

}  // namespace

std::string ShortPath(const Node& node) { return WithoutClone(node.Path()); }

bool PathEndsIn(const Node& node, const std::string& end) {
  const std::vector<std::string> names = Split(WithoutClone(end), '/');
  const Node* at = &node;
  // Goes from the last name upward: "menu/ok" needs a node "ok" whose parent is "menu". When the
  // parents run out before the names do, nothing matches.
  for (auto wanted = names.rbegin(); wanted != names.rend(); ++wanted, at = at->Parent().Get()) {
    if (!at) return false;
    const std::string name = WithoutClone(at->Name());
    const bool named =
        wanted->ends_with('*') ? name.starts_with(wanted->substr(0, wanted->size() - 1)) : name == *wanted;
    if (!named) return false;
  }
  return true;
}

std::optional<Vec2> FindTouchPoint(const VisibleWidget& widget) {
  constexpr Vec2 kTries[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.05f, 0.95f}};
  for (const Vec2& fraction : kTries) {
    const Vec2 point = PointIn(widget.screenRect, fraction);
    const Handle<Node> hit = PointerRouter::HitTest(point);
    // A hit on a part of the widget counts, as does one on a node that holds it, and so does no
    // hit at all, since nothing covers the point then.
    if (!hit || hit->IsInside(widget.node) || widget.node->IsInside(hit)) return point;
  }
  return std::nullopt;
}

bool Target::IsVisible() const { return AsPoint() || !MatchingWidgets().empty() || !MatchingWorldPoints().empty(); }

std::optional<Vec2> Target::FindTouchPoint() const {
  // A point off the screen ends the search here and is not sought as a name.
  if (const auto point = AsPoint()) return IsOnScreen(*point) ? point : std::nullopt;
  for (const VisibleWidget& widget : MatchingWidgets()) {
    if (const auto point = drive::FindTouchPoint(widget)) return point;
  }
  for (const Vec2& point : MatchingWorldPoints()) {
    if (!PointerRouter::HitTest(point)) return point;
  }
  return std::nullopt;
}

// Meant for a target that gave no touch point. The middle is the first point tried there, and a
// miss would have passed as reachable, so the hit test below finds a cover.
std::string Target::Trouble() const {
  const std::vector<VisibleWidget> widgets = MatchingWidgets();
  if (widgets.empty()) return word_.text + (MatchingWorldPoints().empty() ? " is not on the screen" : " is covered");
  const Handle<Node> cover = PointerRouter::HitTest(PointIn(widgets.front().screenRect, Vec2(0.5f)));
  return ShortPath(*widgets.front().node) + " is covered by " + ShortPath(*cover);
}

std::optional<Vec2> Target::AsPoint() const {
  const std::vector<std::string> numbers = Split(word_.text, ',');
  if (word_.quoted || numbers.size() != 2) return std::nullopt;
  const std::optional<float> x = ParseFloat(numbers[0]);
  const std::optional<float> y = ParseFloat(numbers[1]);
  if (!x || !y) return std::nullopt;
  // Scripts count from the top: on a screen 720 pixels high, "10,20" becomes (10, 700).
  return Vec2(*x, Screen::Size().y - *y);
}

std::vector<VisibleWidget> Target::MatchingWidgets() const {
  std::vector<VisibleWidget> widgets = ListVisibleWidgets();
  // A quoted word keeps its '#', as it may belong to the text.
  const auto [path, nth] = word_.quoted ? std::pair(word_.text, size_t(0)) : SplitOrdinal(word_.text);
  std::erase_if(widgets, [&](const VisibleWidget& widget) {
    return !(word_.quoted ? Languages::Shows(widget, word_.text, false) : PathEndsIn(*widget.node, path));
  });
  if (nth > 0) {
    // In reading order, whatever the size of the screen: rows from the top, and each row from the left.
    std::ranges::stable_sort(widgets, [](const VisibleWidget& a, const VisibleWidget& b) {
      // Larger y is higher up, so the greater top edge comes first. Widgets share a row only when
      // their top edges are equal.
      const float top = a.screenRect.max.y, otherTop = b.screenRect.max.y;
      return top != otherTop ? top > otherTop : a.screenRect.min.x < b.screenRect.min.x;
    });
    if (nth > widgets.size()) return {};
    return {widgets[nth - 1]};
  }
  // The reversal puts the topmost first, and the stable partition keeps that order among the whole
  // matches and among the rest.
  std::ranges::reverse(widgets);
  // A whole text comes before one that only holds the words.
  std::ranges::stable_partition(
      widgets, [&](const VisibleWidget& widget) { return Languages::Shows(widget, word_.text, true); });
  return widgets;
}

std::vector<Vec2> Target::MatchingWorldPoints() const {
  const Handle<Camera> camera = Camera::Main();
  if (word_.quoted || !camera) return {};
  std::vector<const Node*> nodes;
  for (const Handle<Node> root : Scenes::Roots()) CollectWorldNodes(*root, word_.text, nodes);
  std::vector<Vec2> points;
  for (const Node* node : nodes) {
    const Vec3 point = camera->WorldToScreen(node->WorldPosition());
    // A node behind the camera also projects to some x and y; its z tells it apart.
    if (point.z > 0 && IsOnScreen(point)) points.push_back(point);
  }
  return points;
}

}  // namespace drive
