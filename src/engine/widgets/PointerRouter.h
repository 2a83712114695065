#pragma once

#include <vector>

#include "engine/widgets/PointerEvents.h"

// Finds what lies under the pointer and turns the frame's input into pointer events. A node catches touches when it has
// a graphic with `raycastTarget`, or a component that handles pointer events. Positions are screen pixels.
namespace engine::PointerRouter {

// The topmost node that catches a touch there; empty over the bare world.
Handle<Node> HitTest(Vec2 position);
// All of them, topmost first.
std::vector<Handle<Node>> HitTestAll(Vec2 position);
bool IsPointerOverUI();

// The pixels that a touch must move to become a drag.
int DragThreshold();
void SetDragThreshold(int pixels);

void RouteFrameInput();

}  // namespace engine::PointerRouter
