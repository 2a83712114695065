#include "engine/text/Label.h"

#include "engine/assets/Theme.h"
#include "engine/paint/Painter.h"
#include "engine/text/TextBodyFields.h"
#include "engine/text/layout/TextLayout.h"

namespace engine {

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>();
  DescribeText(type);
}

Label::Label() {
  static const Color ink = Theme::FindColor("ink").value_or(Color::Black());
  color = ink;
}

void Label::Paint(Painter& painter) { Layout().Draw(painter, GetNode()->LocalRect(), color, GetMaterial()); }

// An empty label keeps the height of a line, so that a row does not jump when it is filled.
Vec2 Label::PreferredSize(float availableWidth) {
  if (Text().empty()) return {0, std::ceil(FontSize() * TextLines::kLineHeight)};
  return glm::ceil(Layout().Measure(availableWidth));
}

float Label::PreferredHeight() const { return Layout().Measure(GetNode()->LocalRect().Width()).y; }

bool Label::Overflows() const { return Layout().Overflows(GetNode()->LocalRect().Size()); }

void Label::OnTextChanged() { InvalidateLayout(); }

}  // namespace engine
