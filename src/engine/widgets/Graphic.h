#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A widget that shows something in one colour: the base of images, panels and labels.
class Graphic : public Widget {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // The words it shows, without markup.
  virtual std::string VisibleText() { return {}; }

  Color color;
  // Catches the touches over its rectangle, also while it is transparent.
  bool raycastTarget = false;
};

}  // namespace engine
