#pragma once

namespace engine {

class Renderer;
struct View;

// Paints every canvas when the view is that of the canvas camera. Meshes inside a canvas are drawn in their place in
// the order, clipped and faded like the graphics around them.
void DrawCanvases(const View& view);
bool IsInCanvas(const Renderer& renderer);

}  // namespace engine
