/*
 * Draws one layer by turning its relative place into a rectangle and passing that on to a nested
 * sprite, a polygon, a shadow or a box, with the tint multiplied into the colours.
 */
#include "engine/paint/SpriteLayer.h"

#include <algorithm>

#include "engine/paint/Painter.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

void DrawPoints(Painter& painter, const Rect& rect, std::vector<Vec2> points, Color color) {
  Vec2 sum(0);
  for (Vec2& point : points) {
    // In a rectangle of 40 by 20, the point (0.5, -0.5) lands 20 right of the middle and 10 below
    // it.
    point = rect.Center() + point * rect.Size();
    sum += point;
  }
  painter.DrawPolygon(points, sum / static_cast<float>(points.size()), color);
}

}  // namespace

void SpriteLayer::Describe(TypeBuilder<SpriteLayer>& type) {
  using T = SpriteLayer;
  type.Field<&T::sprite>().Optional().Shorthand();
  type.Fields<&T::points, &T::shape, &T::color, &T::at, &T::scale>();
  type.Fields<&T::radius, &T::border, &T::borderColor, &T::lip, &T::blur>();
}

void Describe(EnumBuilder<SpriteLayer::Shape>& type) {
  using enum SpriteLayer::Shape;
  type.Values<Box, Circle>();
}

void SpriteLayer::Draw(Painter& painter, const Rect& whole, Color tint) const {
  // With a whole of 100 by 50, an offset of (0.25, 0) and a scale of 0.5 give a rectangle of 50 by
  // 25, centred 25 units right of the middle.
  const Vec2 center = whole.Center() + at * whole.Size();
  const Vec2 halfSize = whole.Size() * scale / 2.0f;
  const Rect rect{center - halfSize, center + halfSize};
  if (sprite) return sprite->Draw(painter, rect, color * tint);
  if (!points.empty()) return DrawPoints(painter, rect, points, color * tint);

  const float cornerRadius = shape == Shape::Circle ? BoxStyle::kPill : radius;
  // A blurred shape ignores border and lip.
  if (blur > 0) return painter.DrawShadow(rect, cornerRadius, blur, color * tint);
  painter.DrawBox(rect, {color * tint, cornerRadius, border, borderColor * tint, lip});
}

Rect SquareIn(const Rect& rect) {
  const float halfSide = std::min(rect.Width(), rect.Height()) / 2;
  return {rect.Center() - halfSide, rect.Center() + halfSide};
}

}  // namespace engine
