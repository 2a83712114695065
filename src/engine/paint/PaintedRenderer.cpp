/*
 * Places flat painting in the 3D world: a subclass gives its area and paints in canvas units, and
 * Draw wraps that in the in-world painter's Begin and End, then sets the scissor, blending and
 * depth state for what is drawn next.
 */
#include "engine/paint/PaintedRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/paint/Painter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/View.h"

namespace engine {

void PaintedRenderer::Describe(TypeBuilder<PaintedRenderer>& type) {
  using T = PaintedRenderer;
  type.Base<Renderer>();
  type.Fields<&T::color, &T::billboard, &T::onTop>();
}

Bounds PaintedRenderer::LocalBounds() const {
  const Rect area = PaintedArea();
  if (!billboard) return {Vec3(area.min * kWorldPerUnit, 0), Vec3(area.max * kWorldPerUnit, 0)};
  // A billboard can turn any way, so its bounds are a cube reaching to the farthest corner: an
  // area from -50 to 50 gives about 70.7 units, or 0.707 in the world.
  const float reach = glm::length(glm::max(-area.min, area.max)) * kWorldPerUnit;
  return {Vec3(-reach), Vec3(reach)};
}

void PaintedRenderer::Draw(const View& view) {
  const Node& node = *GetNode();
  const Mat4 placement =
      billboard ? ComposeMatrix(node.WorldPosition(), view.rotation, node.WorldScale()) : node.WorldMatrix();
  const Gpu::PixelRect scissor = Gpu::Scissor();
  Painter& painter = Painter::InWorld();
  painter.Begin({.viewProjection = view.viewProjection, .worldPerUnit = 0, .depthTest = !onTop});
  // This has to follow Begin, which resets the transform.
  painter.SetTransform(glm::scale(placement, Vec3(kWorldPerUnit)));
  Paint(painter);
  painter.End();
  Gpu::SetScissor(scissor);
  Gpu::SetBlend(Gpu::Blend::Premultiplied);
  Gpu::SetDepth(Gpu::Depth::Test);
}

}  // namespace engine
