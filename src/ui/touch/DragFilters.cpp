/*
 * Tells taps from drags: one component clicks its button if the pointer lifts near where it went
 * down, the other sets the router's drag threshold.
 */
#include "ui/touch/DragFilters.h"

#include "core/settings/PrefVellPackage.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/controls/Button.h"

namespace VellPackage {

void DisableDragButtonClick::Describe(TypeBuilder<DisableDragButtonClick>& type) {
  type.Base<Component>();
  type.Field<&DisableDragButtonClick::button>();
}

void DisableDragButtonClick::OnPointerUp(const PointerEvent& event) {
  const Vec2 way = event.position - enterPos;
  // Both sides are squared lengths: with a range of 400, a release 19 pixels away clicks and one
  // 20 pixels away does not.
  if (!Input::PointerCancelled() && glm::dot(way, way) < PrefVellPackage::Instance->preventDragClickRange)
    button->Click();
}

void PhysicalDragThreshold::Describe(TypeBuilder<PhysicalDragThreshold>& type) {
  type.Base<Component>();
  type.Field<&PhysicalDragThreshold::dragThresholdCM>();
}

void PhysicalDragThreshold::SetDragThreshold() {
  // At 300 dpi, 0.5 cm is 59.06 pixels, cut to 59.
  PointerRouter::SetDragThreshold(TruncateToInt(dragThresholdCM * Screen::Dpi() / inchToCm));
}

}  // namespace VellPackage
