/*
 * Turns pointer events and the Enter key into clicks, and shows the pressed and disabled looks on
 * the panel of the same node. Pointer down and up set the pressed flag, which ShowState turns into
 * a look and Affect into a downward shift. Both a tap and Enter go through OnPointerClick, so they
 * share its check and sound, while Click skips both.
 */
#include "engine/widgets/controls/Button.h"

#include <ranges>

#include "engine/base/Fault.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetListing.h"

namespace engine {
namespace {

std::function<void(const std::string&)> soundPlayer;

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Control>();
  type.Field<&Button::tap>().NodeKey().Shorthand();
  type.Field<&Button::sound>().Names("sound");
  type.Field<&Button::isDefault>().Optional();
  type.Methods<&Button::Click>();
}

void Button::TakeFrameInput() {
  if (!Input::ConsumeEnter()) return;
  // Walks the list from its end; Enter stays consumed even when no button is found.
  for (const VisibleWidget& widget : ListVisibleWidgets() | std::views::reverse) {
    const Handle<Button> button = widget.node->GetComponent<Button>();
    if (!button || !button->isDefault || !widget.tappable) continue;
    const Handle<Node> hit = PointerRouter::HitTest(widget.screenRect.Center());
    if (hit && hit->IsInside(widget.node)) return button->OnPointerClick({});
  }
}

void Button::SetSoundPlayer(std::function<void(const std::string&)> player) { soundPlayer = std::move(player); }

void Button::Click() {
  // Iterates over a copy, so a call may change `tap` meanwhile.
  for (const MethodCall& call : std::vector(tap)) Guarded(call.method, [&] { call.Invoke(); });
  onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = AnswersTouches();
  ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!AnswersTouches()) return;
  if (soundPlayer && !sound.empty()) soundPlayer(sound);
  Click();
}

void Button::Affect(SubtreeEffect& effect) const {
  constexpr float kSinkWithoutLip = 1;
  Control::Affect(effect);
  // Without a panel, or with one that sinks by less than 1, the shift is 1.
  if (pressed_) effect.shift.y -= std::max(face_ ? face_->SinkDepth() : 0, kSinkWithoutLip);
}

void Button::OnDisabled() {
  pressed_ = false;
  ShowState();
}

void Button::ShowState() {
  face_ = GetComponent<Panel>();
  if (!face_) return;
  // Disabled wins over pressed.
  face_->SetLook(!Interactable() ? Panel::Look::Disabled : pressed_ ? Panel::Look::Pressed : Panel::Look::Normal);
}

}  // namespace engine
