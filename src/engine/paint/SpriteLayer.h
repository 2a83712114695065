#pragma once

#include <vector>

#include "engine/base/numbers/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class Painter;
class Sprite;

// One layer of a sprite: another sprite, a polygon, or else a shape. Places are shares of the sprite's rectangle,
// from its middle; radius, border, lip and blur are canvas units.
struct SpriteLayer {
  enum class Shape { Box, Circle };

  static void Describe(TypeBuilder<SpriteLayer>& type);

  void Draw(Painter& painter, const Rect& whole, Color tint) const;

  const Sprite* sprite = nullptr;
  std::vector<Vec2> points;  // all visible from their mean
  Shape shape = Shape::Box;
  Color color;
  Vec2 at{0};
  Vec2 scale{1};
  float radius = 0;
  float border = 0;
  Color borderColor;
  float lip = 0;
  float blur = 0;  // makes the shape a soft shadow or glow
};

void Describe(EnumBuilder<SpriteLayer::Shape>& type);

// The largest square in the middle of `rect`.
Rect SquareIn(const Rect& rect);

}  // namespace engine
