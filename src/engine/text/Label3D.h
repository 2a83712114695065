#pragma once

#include "engine/paint/PaintedRenderer.h"
#include "engine/text/TextBody.h"

namespace engine {

// Text in the 3D world. A font size of 100 is one world unit; the text is aligned on its node.
class Label3D : public PaintedRenderer, public TextBody {
 public:
  static void Describe(TypeBuilder<Label3D>& type);

  Label3D();

  Vec2 box{0};  // world units to wrap and shrink in, centred on the node; 0 lets the text run free

 private:
  Rect PaintedArea() const override;
  void Paint(Painter& painter) override;
};

// A 3D label that follows size, colour and sprite tags (see Markup.h).
class RichLabel3D : public Label3D {
 public:
  bool IsRich() const override { return true; }
};

}  // namespace engine
