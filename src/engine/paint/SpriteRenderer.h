#pragma once

#include "engine/paint/PaintedRenderer.h"
#include "engine/paint/Sprite.h"

namespace engine {

// A sprite in the 3D world, centred on its node: a sign, a logo, a mood above a head.
class SpriteRenderer : public PaintedRenderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  const Sprite* sprite = nullptr;
  Vec2 size{1};  // world units

 private:
  Rect PaintedArea() const override;
  void Paint(Painter& painter) override;
};

}  // namespace engine
