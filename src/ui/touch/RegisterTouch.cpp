/*
 * Registers the components for touches on the world, slides, typed text and drag filtering, so
 * that the engine knows their types.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/touch/DragFilters.h"
#include "ui/touch/GestureDetector.h"
#include "ui/touch/TouchHandler.h"
#include "ui/touch/VellTouchKeyboard.h"

namespace VellPackage {

void RegisterTouch() {
  Register<TouchHandler>();
  Register<GestureDetector>();
  Register<VellTouchKeyboard>();
  Register<DisableDragButtonClick>();
  Register<PhysicalDragThreshold>();
}

}  // namespace VellPackage
