/*
 * Requests a new layout for the widget's node if it is active.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/layout/Layout.h"

namespace engine {

void Widget::InvalidateLayout() {
  if (GetNode() && GetNode()->IsActive()) Layout::Invalidate(*GetNode());
}

}  // namespace engine
