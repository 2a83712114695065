/*
 * Paints a list of quads in the graphic's colour and texture. Each Polygon holds four corners and
 * their texture coordinates; Paint turns them into vertices through SetVbo and draws them as two
 * triangles.
 */
#include "ui/widgets/shapes/UIPolygon.h"

#include "engine/paint/Painter.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void UIPolygon::Polygon::Describe(TypeBuilder<Polygon>& type) {
  using T = Polygon;
  type.Fields<&T::v1, &T::v2, &T::v3, &T::v4, &T::u1, &T::u2, &T::u3, &T::u4>();
}

// The corners are scaled once, here, so a later change of the rectangle's size does not move them.
// In a rectangle of 200 by 100, (0.5, 1) becomes (100, 100); without one they stay as given.
UIPolygon::Polygon::Polygon(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Handle<Node> ratioRect) {
  const Vec2 size = ratioRect ? ratioRect->Size() : Vec2(1);
  v1 = PosToRatio(p1, size);
  v2 = PosToRatio(p2, size);
  v3 = PosToRatio(p3, size);
  v4 = PosToRatio(p4, size);
}

void UIPolygon::Describe(TypeBuilder<UIPolygon>& type) {
  type.Base<Graphic>();
  type.Field<&UIPolygon::poly>();
}

std::array<PaintVertex, 4> UIPolygon::SetVbo(const Corners& vertices, const Corners& uvs) const {
  std::array<PaintVertex, 4> quad;
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {vertices[i], color, uvs[i]};
  return quad;
}

void UIPolygon::Paint(Painter& painter) {
  for (const Polygon& each : poly) {
    const auto [a, b, c, d] = SetVbo({each.v1, each.v2, each.v3, each.v4}, {each.u1, each.u2, each.u3, each.u4});
    // Both triangles share the diagonal from a to c, so the corners have to follow the outline in
    // order. A polygon built from three points repeats the first as d, which leaves the second
    // triangle without area.
    painter.DrawTriangles(std::array{a, b, c, c, d, a}, MainTexture());
  }
}

}  // namespace VellPackage
