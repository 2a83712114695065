/*
 * Turns the state of one pointer into press, drag, click, drop and wheel calls on nodes. Press
 * hit-tests once and records in the shared `touch` which node gets the press and which the drag;
 * Move and Release work from that record and look under the pointer again only for the click and
 * the drop. Hit tests are canvas walks that collect the nodes catching a position.
 */
#include "engine/widgets/PointerRouter.h"

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasWalk.h"

namespace engine::PointerRouter {
namespace {

// The touch that is down.
struct Touch {
  Vec2 start{0};
  // Emptied when another node takes the drag, which rules out a later click.
  Handle<Node> pressed;
  Handle<Node> draggable;
  bool dragging = false;
};

std::optional<Touch> touch;
int dragThreshold = 10;

template <class Interface>
bool Handles(const Node& node) {
  // A disabled handler does not count, so the search goes on to the node's ancestors.
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsEnabled() && dynamic_cast<Interface*>(component.get());
  });
}

template <class Interface>
Handle<Node> NearestHandler(Handle<Node> node) {
  while (node && !Handles<Interface>(*node)) node = node->Parent();
  return node;
}

template <class Interface>
void Send(Handle<Node> node, void (Interface::*method)(const PointerEvent&), const PointerEvent& event) {
  if (node) node->Notify(method, event);
}

class HitCollector : public CanvasWalk {
 public:
  explicit HitCollector(Vec2 position) : position_(position) {}

  std::vector<Handle<Node>> hits;

 private:
  static bool Catches(const CanvasStep& step) {
    const auto isTarget = [](Widget* widget) {
      const auto* graphic = dynamic_cast<Graphic*>(widget);
      return graphic && graphic->raycastTarget;
    };
    // The step's widgets are only the enabled ones; handlers are sought among all components,
    // since they need not be widgets.
    return std::ranges::any_of(step.widgets, isTarget) || Handles<IPointerHandler>(step.node) ||
           Handles<IDragHandler>(step.node) || Handles<IDropHandler>(step.node);
  }

  bool Enter(const CanvasStep& step) override {
    // False drops the whole subtree: further down the clip can only shrink, and blocked touches
    // stay blocked. A miss of the node's own rectangle does not, as children may reach outside it.
    if (!step.catchesTouches || !step.screenClip.Contains(position_)) return false;
    const Rect rect = step.node.LocalRect();
    if (!rect.IsEmpty() && rect.Contains(Canvas::ScreenToLocal(step.node, position_)) && Catches(step)) {
      hits.push_back(&step.node);
    }
    return true;
  }

  Vec2 position_;
};

PointerEvent EventOf(const Touch& current) {
  return {Input::PointerPosition(), Input::PointerDelta(), current.start,
          current.dragging ? current.draggable : nullptr};
}

void Press() {
  const Handle<Node> hit = HitTest(Input::PointerPosition());
  touch = Touch{Input::PointerPosition(), NearestHandler<IPointerHandler>(hit), NearestHandler<IDragHandler>(hit)};
  Send(touch->pressed, &IPointerHandler::OnPointerDown, EventOf(*touch));
}

void Move(Touch& current) {
  if (!current.draggable) return;
  if (!current.dragging) {
    // Measured straight from the start, not along the path: with a threshold of 10, a touch now 6
    // across and 8 up is at distance 10 and starts the drag.
    if (glm::distance(Input::PointerPosition(), current.start) < dragThreshold) return;
    current.dragging = true;
    // A node that handles both keeps its press and can still be clicked after the drag. Any other
    // pressed node gets its up event now, and the exchange keeps Release from sending it a second
    // one.
    if (current.pressed != current.draggable) {
      Send(std::exchange(current.pressed, nullptr), &IPointerHandler::OnPointerUp, EventOf(current));
    }
    Send(current.draggable, &IDragHandler::OnBeginDrag, EventOf(current));
  }
  Send(current.draggable, &IDragHandler::OnDrag, EventOf(current));
}

void Release(const Touch& ended) {
  const PointerEvent event = EventOf(ended);
  // A cancelled pointer hits nothing, so the up event and the end of the drag still go out, but no
  // click or drop.
  const Handle<Node> hit = Input::PointerCancelled() ? nullptr : HitTest(event.position);
  const Handle<Node> clicked = NearestHandler<IPointerHandler>(hit) == ended.pressed ? ended.pressed : nullptr;
  const Handle<Node> dropTarget = NearestHandler<IDropHandler>(hit);

  Send(ended.pressed, &IPointerHandler::OnPointerUp, event);
  Send(clicked, &IPointerHandler::OnPointerClick, event);
  if (event.dragged) Send(dropTarget, &IDropHandler::OnDrop, event);
  Send(event.dragged, &IDragHandler::OnEndDrag, event);
}

// Over any widget the wheel is no pinch.
void RouteWheel() {
  const Handle<Node> hit = HitTest(Input::PointerPosition());
  if (!hit) return;
  if (const Handle<Node> handler = NearestHandler<IWheelHandler>(hit)) {
    handler->Notify(&IWheelHandler::OnWheel, Input::Wheel());
  }
  Input::ConsumeWheel();
}

}  // namespace

std::vector<Handle<Node>> HitTestAll(Vec2 position) {
  HitCollector collector(position);
  collector.Run();
  std::ranges::reverse(collector.hits);
  // A member is not moved implicitly on return; without std::move the vector would be copied.
  return std::move(collector.hits);
}

Handle<Node> HitTest(Vec2 position) {
  const std::vector<Handle<Node>> hits = HitTestAll(position);
  return hits.empty() ? nullptr : hits.front();
}

bool IsPointerOverUI() { return static_cast<bool>(HitTest(Input::PointerPosition())); }

int DragThreshold() { return dragThreshold; }
void SetDragThreshold(int pixels) { dragThreshold = pixels; }

void RouteFrameInput() {
  if (Input::PointerPressed()) Press();
  if (touch && Input::PointerDelta() != Vec2(0)) Move(*touch);
  // The exchange empties `touch` before any handler runs. Coming after Press, this also lets a
  // press and release within one frame give down, up and click.
  if (touch && !Input::PointerHeld()) Release(*std::exchange(touch, std::nullopt));
  if (Input::Wheel() != 0) RouteWheel();
}

}  // namespace engine::PointerRouter
