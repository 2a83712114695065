/*
 * Moves a card with the finger and puts it back. PickUp has to come first, as it stores the
 * position that PutBack restores.
 */
#include "screens/club/lineup/DraggedCard.h"

#include "engine/input/Input.h"
#include "engine/scene/timing/Time.h"
#include "engine/widgets/canvas/Canvas.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void DraggedCard::PickUp() {
  isDrag = true;
  lastDragTime = Time::RealNow();
  pos = canvasGroup->GetNode()->AnchoredPosition();
  // The last sibling is drawn over the others, so the card passes above them.
  canvasGroup->GetNode()->SetAsLastSibling();
}

void DraggedCard::OnDrag(const PointerEvent& event) {
  Node& card = *canvasGroup->GetNode();
  lastDragTime = Time::RealNow();
  SetTouchable(false);
  card.SetLocalPosition(Vec3(Canvas::ScreenToLocal(*card.Parent(), event.position), 0));
}

void DraggedCard::PutBack() {
  if (!std::exchange(isDrag, false)) return;
  canvasGroup->GetNode()->SetAnchoredPosition(pos);
  SetTouchable(true);
}

bool DraggedCard::IsDragLost() const {
  constexpr float kPatience = 0.5f;
  // A finger held still sends no drag events either, so the wait counts only once no touch is
  // left.
  return isDrag && Time::RealNow() - lastDragTime > kPatience && Input::TouchCount() == 0;
}

void DraggedCard::SetTouchable(bool isTouchable) {
  canvasGroup->interactable = isTouchable;
  canvasGroup->blocksRaycasts = isTouchable;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
