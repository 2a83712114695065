#pragma once

#include "engine/scene/Node.h"

// Sizes and places the nodes of rows, columns, grids and size fitters. Changes are collected and worked off at the end
// of the frame; when nothing changed, nothing is done.
namespace engine::Layout {

// The node's content, or the way it wants to be placed, has changed.
void Invalidate(Node& node);
// Works off the changes now, for code that reads sizes.
void Flush();
// Lays the node out now with all that depends on it, active or not.
void Rebuild(Node& node);
// Counts the rebuilds since the start.
int64_t RebuildCount();

// What the node asks of the group around it.
float PreferredWidth(Node& node);
float PreferredHeight(Node& node, float width);
// For groups: gives a child its rectangle, from the top left corner of its parent with y down.
void Place(Node& child, Vec2 topLeft, Vec2 size);
// True while the layout itself is sizing the node.
bool IsPlacing(const Node& node);

}  // namespace engine::Layout
