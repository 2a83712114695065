#pragma once

#include "engine/scene/Node.h"

// A pointer event goes to the nearest node, from the touched one upwards, that has an enabled component with the
// interface, and there to every such component.
namespace engine {

// Positions are screen pixels with the origin at the bottom left; see Canvas::ScreenToLocal.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
  Handle<Node> dragged;  // the node that gets this touch's drag events
};

// A click is a release over the pressed node. It is lost when another node (a scroll view) takes the drag.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

// A release gives the click, then the drop, then the end of the drag.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace engine
