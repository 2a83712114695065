/*
 * Walks the shown nodes of all canvases and hands each to the subclass. Run takes the layers from
 * back to front and gathers what the nodes above each one impose; Visit goes down from there,
 * passing the inherited state by value so that one subtree's changes never reach its siblings.
 */
#include "engine/widgets/canvas/CanvasWalk.h"

#include <array>

#include "engine/render/Screen.h"
#include "engine/widgets/canvas/Canvas.h"

namespace engine {
namespace {

// With more enabled widgets than this on one node, widgets.at in Visit throws.
constexpr size_t kMostWidgetsOnNode = 12;

// Both classes are leaves, and this test is much quicker than a cast.
template <class T>
const T* Exactly(const Component& component) {
  return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

bool StartsOwnLayer(const Node& node) {
  for (const auto& component : node.Components()) {
    if (const Canvas* canvas = Exactly<Canvas>(*component)) return canvas->sortOrder.has_value();
  }
  return false;
}

}  // namespace

// False when the node hides its subtree.
bool CanvasWalk::TakeOwnSettings(const Node& node, Inherited& state) {
  if (node.LocalScale().x == 0 || node.LocalScale().y == 0) return false;
  for (const auto& component : node.Components()) {
    if (Exactly<Canvas>(*component) && !component->IsEnabled()) return false;
    if (const CanvasGroup* group = Exactly<CanvasGroup>(*component); group && group->IsEnabled()) {
      state.alpha *= group->alpha;
      state.catchesTouches &= group->blocksRaycasts;
    }
  }
  return true;
}

void CanvasWalk::Run() {
  for (Canvas* layer : Canvas::Layers()) {
    // From the nodes above, a layer takes only what TakeOwnSettings reads, so a Clip up there does
    // not cut it.
    Inherited state{.screenClip = {Vec2(0), Screen::Size()}};
    bool shown = true;
    for (Handle<Node> above = layer->GetNode()->Parent(); above && shown; above = above->Parent()) {
      shown = TakeOwnSettings(*above, state);
    }
    if (shown) Visit(*layer->GetNode(), state, true);
  }
}

void CanvasWalk::Visit(Node& node, Inherited state, bool startsLayer) {
  if (!node.IsActive() || !TakeOwnSettings(node, state)) return;
  // Run visits this canvas as a layer of its own; going on here would show it twice.
  if (!startsLayer && StartsOwnLayer(node)) return;

  // The step's span points into this array, so a subclass must not keep it after Leave.
  std::array<Widget*, kMostWidgetsOnNode> widgets;
  size_t count = 0;
  SubtreeEffect effect;
  for (const auto& component : node.Components()) {
    Widget* widget = component->IsEnabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (!widget) continue;
    widgets.at(count++) = widget;
    widget->Affect(effect);
  }

  const CanvasStep step{
      node, {widgets.data(), count}, effect, state.alpha, state.worldShift, state.screenClip, state.catchesTouches};
  if (!Enter(step)) return;
  // Changed only after Enter, so the effect reaches the children alone: with 0.5 inherited and an
  // effect of 0.5, the node has 0.5 and its children 0.25.
  state.alpha *= effect.alpha;
  // A w of 0 applies the node's rotation and scale to the shift but not its position.
  if (effect.shift != Vec2(0)) state.worldShift += Vec3(node.WorldMatrix() * Vec4(effect.shift, 0, 0));
  if (effect.clips) state.screenClip = state.screenClip.Intersection(Canvas::ScreenRect(node));
  for (const auto& child : node.ChildNodes()) Visit(*child, state, false);
  Leave(step);
}

}  // namespace engine
