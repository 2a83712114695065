#pragma once

#include "engine/text/TextBody.h"
#include "engine/widgets/Graphic.h"

namespace engine {

// Text in a canvas, set in its node's rectangle. It wraps, and shrinks when it still does not fit.
class Label : public Graphic, public TextBody {
 public:
  static void Describe(TypeBuilder<Label>& type);

  Label();

  void Paint(Painter& painter) override;
  Vec2 PreferredSize(float availableWidth) override;
  std::string VisibleText() override { return PlainText(); }

  // The height that the text needs at the rectangle's present width.
  float PreferredHeight() const;
  // True when some of the text lies outside the rectangle.
  bool Overflows() const;

 private:
  void OnTextChanged() override;
};

// A label that follows size, colour and sprite tags (see Markup.h). A Handle<Label> can hold one.
class RichLabel : public Label {
 public:
  bool IsRich() const override { return true; }
};

}  // namespace engine
