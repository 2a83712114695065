#pragma once

#include "engine/base/numbers/Math.h"
#include "engine/render/gpu/Gpu.h"

namespace engine {

class RenderTarget;
struct View;

// Meshes are drawn with smooth edges and a depth buffer of their own, aside from the target, and then laid on it.
// The flat interface, which smooths its own edges, is spared the cost of multisampling that way.
class SmoothLayer {
 public:
  // Directs drawing to a layer of the view's size, of which only `area` is cleared and kept.
  SmoothLayer(const View& view, const Gpu::PixelRect& area, const Color& background);

  // Both end the layer and leave the view's target bound.
  void ReplaceTarget() const;
  void BlendOverTarget(float opacity) const;

 private:
  struct Targets;
  static const Targets& TargetsOfSize(int width, int height);
  void LayOver(Gpu::Blend blend, float opacity) const;

  const RenderTarget& target_;
  const Targets& targets_;
  Gpu::PixelRect area_;
};

}  // namespace engine
