/*
 * Paints the canvases in tree order, with widgets and meshes mixed. CanvasPainter paints a node's
 * widgets on entering it and ends its clip on leaving. Widgets go straight to the shared Painter,
 * while meshes wait in a list until the next widget, the end of a clip or the end of the walk, so
 * each keeps its place in the order.
 */
#include "engine/widgets/canvas/CanvasDrawing.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/paint/Painter.h"
#include "engine/render/Drawing.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasCamera.h"
#include "engine/widgets/canvas/CanvasWalk.h"
#include "engine/widgets/layout/Layout.h"

namespace engine {
namespace {

// Flat in either projection of the camera, so that graphics stay where the hit test finds them.
PaintView FlatView() {
  constexpr float kDepth = 1000;
  const Vec2 half = Canvas::RootSize() * (Canvas::kWorldPerUnit / 2);
  return {glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kDepth, kDepth), Canvas::kWorldPerUnit};
}

Gpu::PixelRect ToPixels(const Rect& rect) {
  // Rounds the edges and not the size, so neighbours that share an edge still meet: 0.4 to 2.6
  // becomes 0 to 3, a width of 3.
  const glm::ivec2 low(glm::round(rect.min));
  const glm::ivec2 high(glm::round(rect.max));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class CanvasPainter : public CanvasWalk {
 public:
  explicit CanvasPainter(const View& view) : view_(view) {}

  void Draw() {
    painter_.Begin(FlatView());
    Run();
    // Meshes after the last widget have no later Aim to draw them.
    DrawWaitingMeshes();
    painter_.End();
  }

 private:
  bool Enter(const CanvasStep& step) override {
    if (step.alpha <= 0 || step.screenClip.IsEmpty()) return false;
    if (!step.widgets.empty()) {
      Aim(step);
      for (Widget* widget : step.widgets) widget->Paint(painter_);
      // Pushed after the node's own Paint, so it cuts the children and not the node. Only a widget
      // can set `clips`, so the PopClip in Leave always has this push to match.
      if (step.effect.clips) painter_.PushClip(step.node.LocalRect(), step.effect.clipRadius);
    }
    // Equal counts mean that every component is an enabled widget, which spares the search for
    // meshes.
    if (step.node.Components().size() > step.widgets.size()) CollectMeshes(step);
    return true;
  }

  void Leave(const CanvasStep& step) override {
    if (!step.effect.clips) return;
    // The children have changed the transform and alpha, which PaintOver needs back. Aim also
    // draws their waiting meshes while the clip still holds.
    Aim(step);
    painter_.PopClip();
    for (Widget* widget : step.widgets) widget->PaintOver(painter_);
  }

  void Aim(const CanvasStep& step) {
    DrawWaitingMeshes();
    Mat4 transform = step.node.WorldMatrix();
    // The last column holds the translation, so the picture moves while the node stays.
    transform[3] += Vec4(step.worldShift, 0);
    painter_.SetTransform(transform);
    painter_.SetAlpha(step.alpha);
  }

  // Meshes with no widget between them make one picture, in which they hide each other by depth.
  void CollectMeshes(const CanvasStep& step) {
    for (const auto& component : step.node.Components()) {
      auto* renderer = component->IsEnabled() ? dynamic_cast<Renderer*>(component.get()) : nullptr;
      if (!renderer) continue;
      meshes_.push_back(renderer);
      meshClip_ = step.screenClip;
      meshAlpha_ = step.alpha;
    }
  }

  void DrawWaitingMeshes() {
    if (meshes_.empty()) return;
    // What the painter still holds lies beneath these meshes and must go out first.
    painter_.Flush();
    DrawInCanvas(view_, meshes_, ToPixels(meshClip_), meshAlpha_);
    meshes_.clear();
  }

  const View& view_;
  Painter& painter_ = Painter::Shared();
  std::vector<Renderer*> meshes_;
  Rect meshClip_;
  float meshAlpha_ = 1;
};

}  // namespace

void DrawCanvases(const View& view) {
  if (view.camera != CanvasCamera::Showing()) return;
  Layout::Flush();
  CanvasPainter(view).Draw();
}

bool IsInCanvas(const Renderer& renderer) {
  return static_cast<bool>(renderer.GetNode()->GetComponentInParent<Canvas>());
}

}  // namespace engine
