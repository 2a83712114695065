#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "engine/widgets/PointerEvents.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The part of a line-up card that follows the finger. `canvasGroup` is on the card's own node.
class DraggedCard : public IDragHandler {
 public:
  // The card lets touches through meanwhile, so that what lies below it gets the drop.
  void OnDrag(const PointerEvent& event) override;

  Handle<CanvasGroup> canvasGroup;

 protected:
  void PickUp();
  // Back to where it was picked up; nothing happens unless it is being dragged.
  void PutBack();
  // The touch has gone, and no end of the drag came.
  bool IsDragLost() const;

 private:
  void SetTouchable(bool isTouchable);

  bool isDrag = false;
  float lastDragTime = 0;  // Real seconds.
  Vec2 pos{0};
};

// The card of that kind that a drop brings, if it is one.
template <class Card>
Handle<Card> DroppedCard(const PointerEvent& event) {
  return event.dragged ? event.dragged->GetComponent<Card>() : nullptr;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
