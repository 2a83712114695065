#pragma once

#include "engine/base/Event.h"
#include "engine/scene/templates/MethodCall.h"
#include "engine/widgets/controls/Control.h"

namespace engine {

// A horizontal track with a knob, which it draws itself.
class Slider : public Control, public IDragHandler {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  float Value() const { return value_; }
  // Both clamp. The first tells the listeners when the value has changed.
  void SetValue(float value);
  void SetValueSilently(float value);

  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
  void Paint(Painter& painter) override;
  Vec2 PreferredSize(float availableWidth) override;

  Event<float> onValueChanged;
  std::vector<MethodCall> change;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Color color;

 private:
  void MoveTo(Vec2 screenPosition);
  Rect KnobTravel() const;

  float value_ = 0;
};

}  // namespace engine
