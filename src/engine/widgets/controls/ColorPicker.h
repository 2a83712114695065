#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/controls/Control.h"

namespace engine {

// Picks any opaque colour: a field of saturation and brightness above a strip of hues.
class ColorPicker : public Control, public IDragHandler {
 public:
  Color CurrentColor() const;
  // Moves the markers without telling the listeners.
  void SetCurrentColor(Color color);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Paint(Painter& painter) override;
  Vec2 PreferredSize(float availableWidth) override;

  // Raised for each colour the player picks.
  Event<Color> onColorChanged;

 private:
  Rect ShadeField() const;
  Rect HueStrip() const;

  float hue_ = 0;
  float saturation_ = 0;
  float brightness_ = 1;
  bool pickingHue_ = false;
};

}  // namespace engine
