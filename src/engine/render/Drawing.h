#pragma once

#include <span>

#include "engine/render/View.h"
#include "engine/render/gpu/Bitmap.h"

namespace engine {

class Material;
class Mesh;
class Renderer;

// Draws every camera's view into the window, at the screen's size.
void DrawFrame();
// The same into a picture; needs no window.
Bitmap CaptureFrame();
// Clears the target and draws one camera's view into it.
void DrawCamera(const Camera& camera, const RenderTarget& target);

// What is drawn flat on top of a camera's meshes: the canvases.
struct OverlayPass {
  // Runs for each camera, with its target bound and depth testing off.
  void (*draw)(const View& view) = nullptr;
  // True for a renderer that `draw` shows through DrawInCanvas, which cameras then leave out.
  bool (*owns)(const Renderer& renderer) = nullptr;
};
void SetOverlayPass(OverlayPass pass);

// Draws renderers as one 3D picture over what the target holds so far, inside `clip`. They hide each other by depth.
// Leaves the target bound, with the scissor and depth testing off.
void DrawInCanvas(const View& view, std::span<Renderer* const> renderers, const Gpu::PixelRect& clip,
                  float opacity = 1);

// A mesh that fills a transparent picture, seen with the viewer turned by its icon angles.
Bitmap RenderMeshIcon(const Mesh& mesh, int width, int height, const Material* material = nullptr);

// This thread's seconds so far in drawing pictures during frames (icons and Camera::Render), which is drawing as the
// window's is, though the frame asks for it.
double PictureSeconds();
// Counts its lifetime into PictureSeconds.
class PictureTimer {
 public:
  PictureTimer();
  PictureTimer(const PictureTimer&) = delete;
  PictureTimer& operator=(const PictureTimer&) = delete;
  ~PictureTimer();

 private:
  double start_;
};

}  // namespace engine
