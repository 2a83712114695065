/*
 * Lists the canvas nodes that show on the screen, with their text and abilities. Lister walks the
 * canvases and opens an entry for each node that passes; NoteAbilities then adds each enabled
 * component to it, so text and flags build up over the whole node.
 */
#include "engine/widgets/WidgetListing.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasWalk.h"
#include "engine/widgets/controls/Control.h"

namespace engine {
namespace {

void NoteAbilities(Component& component, VisibleWidget& entry) {
  if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
    entry.drawn = true;
    entry.text += graphic->VisibleText();
  }
  // A control that does not answer leaves before the handler tests, yet its text and `drawn` are
  // already noted.
  if (auto* control = dynamic_cast<Control*>(&component); control && !control->AnswersTouches()) return;
  entry.tappable |= dynamic_cast<IPointerHandler*>(&component) != nullptr;
  entry.draggable |= dynamic_cast<IDragHandler*>(&component) != nullptr;
}

class Lister : public CanvasWalk {
 public:
  std::vector<VisibleWidget> found;

 private:
  bool Enter(const CanvasStep& step) override {
    if (step.alpha <= 0) return false;
    const Rect whole = Canvas::ScreenRect(step.node);
    // A node with nothing left is skipped, but its children are still visited, as they may reach
    // outside it.
    const Rect shown = whole.Intersection(step.screenClip);
    // A label needs no size to be seen.
    if (shown.IsEmpty() && !(whole.IsEmpty() && step.screenClip.Contains(whole.Center()))) return true;

    VisibleWidget& entry = found.emplace_back();
    entry.node = &step.node;
    entry.screenRect = whole.IsEmpty() ? whole : shown;
    for (const auto& component : step.node.Components()) {
      if (component->IsEnabled()) NoteAbilities(*component, entry);
    }
    return true;
  }
};

}  // namespace

std::vector<VisibleWidget> ListVisibleWidgets() {
  Lister lister;
  lister.Run();
  return std::move(lister.found);
}

}  // namespace engine
