#include "engine/text/Label3D.h"

#include "engine/text/TextBodyFields.h"
#include "engine/text/layout/TextLayout.h"

namespace engine {

void Label3D::Describe(TypeBuilder<Label3D>& type) {
  type.Base<PaintedRenderer>();
  DescribeText(type);
  type.Field<&Label3D::box>();
}

Label3D::Label3D() { align_ = TextAlign::Center; }

Rect Label3D::PaintedArea() const {
  const Vec2 wanted = box / kWorldPerUnit;
  const Vec2 natural = Layout().Measure(wanted.x > 0 ? wanted.x : TextLayout::kUnlimited);
  const Vec2 size(wanted.x > 0 ? wanted.x : natural.x, wanted.y > 0 ? wanted.y : natural.y);
  const Vec2 pivot(wanted.x > 0 ? 0.5f : ShareBefore(align_), 0.5f);
  return {-size * pivot, size - size * pivot};
}

void Label3D::Paint(Painter& painter) { Layout().Draw(painter, PaintedArea(), color, GetMaterial()); }

}  // namespace engine
