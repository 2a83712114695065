/*
 * Measures a drag from its start and raises one slide event when it has gone far enough along one
 * axis and little along the other.
 */
#include "ui/touch/GestureDetector.h"

#include <cmath>
#include "engine/render/Screen.h"

namespace VellPackage {

void GestureDetector::OnCreated() {
  slideDistance = Screen::Height() * 0.01f;
  slideShortDistance = Screen::Height() * 0.03f;
}

void GestureDetector::OnBeginDrag(const PointerEvent& event) {
  isEventOccur = false;
  dragStartPos = event.position;
}

void GestureDetector::OnDrag(const PointerEvent& event) {
  if (isEventOccur) return;
  const Vec2 way = event.position - dragStartPos;
  // On a screen 1000 pixels high, (5, 12) is a slide up, (20, 5) nothing yet, (35, 5) a slide
  // right and (40, 40) neither.
  if (std::abs(way.x) < slideShortDistance) {
    Detect(way.y, onSlideUp, onSlideDown);
  } else if (std::abs(way.y) < slideShortDistance) {
    Detect(way.x, onSlideRight, onSlideLeft);
  }
}

void GestureDetector::Detect(float way, const VellAction<>& forwards, const VellAction<>& backwards) {
  if (std::abs(way) <= slideDistance) return;
  isEventOccur = true;
  (way > 0 ? forwards : backwards).Raise();
}

}  // namespace VellPackage
