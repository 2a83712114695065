/*
 * Shows a sprite in the world by painting it over an area that matches its world size.
 */
#include "engine/paint/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<PaintedRenderer>();
  type.Field<&SpriteRenderer::sprite>().Optional().Shorthand();
  type.Field<&SpriteRenderer::size>();
}

Rect SpriteRenderer::PaintedArea() const {
  // A size of 1 gives 1 / 0.02 = 50 units either way, which PaintedRenderer scales back.
  const Vec2 halfSize = size / (2 * kWorldPerUnit);
  return {-halfSize, halfSize};
}

void SpriteRenderer::Paint(Painter& painter) {
  if (sprite) sprite->Draw(painter, PaintedArea(), color);
}

}  // namespace engine
