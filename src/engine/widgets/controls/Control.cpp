/*
 * Holds the flag that decides whether a control can be worked, and dims the control when it is
 * off. Canvas groups above can block touches too, but they do not change the flag.
 */
#include "engine/widgets/controls/Control.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/canvas/Canvas.h"

namespace engine {

void Control::Describe(TypeBuilder<Control>& type) {
  type.Base<Widget>();
  type.Field<&Control::interactable_>();
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) OnInteractableChanged();
}

bool Control::AnswersTouches() const {
  // Starts at the control's own node; a disabled group blocks nothing.
  for (Handle<Node> node = GetNode(); node; node = node->Parent()) {
    const Handle<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable_;
}

void Control::Affect(SubtreeEffect& effect) const {
  constexpr float kGreyedAlpha = 0.7f;
  if (!interactable_) effect.alpha *= kGreyedAlpha;
}

}  // namespace engine
