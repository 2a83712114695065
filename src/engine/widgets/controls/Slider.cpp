/*
 * Turns a touch into a value between min and max, and draws track, filled part and knob from that
 * value. Press and drag both go through MoveTo to SetValue, which informs the data-bound calls and
 * then the listeners. KnobTravel serves input and drawing alike, so the knob follows the finger.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/assets/Theme.h"
#include "engine/paint/Painter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/canvas/Canvas.h"

namespace engine {
namespace {

constexpr float kKnobRadius = 17;
constexpr float kKnobRim = 5;
constexpr float kTrackRadius = 7;

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
  using T = Slider;
  type.Base<Control>();
  type.Fields<&T::change, &T::min, &T::max, &T::wholeNumbers, &T::color, &T::value_>();
}

// Rounding comes first and the clamp last, so the result stays within min and max.
void Slider::SetValueSilently(float value) { value_ = Clamp(wholeNumbers ? RoundHalfToEven(value) : value, min, max); }

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compared after rounding and clamping, so a drag within one whole number tells nobody.
  if (value_ == before) return;
  for (const MethodCall& call : std::vector(change)) call.Invoke(value_);
  onValueChanged.Raise(value_);
}

void Slider::MoveTo(Vec2 screenPosition) {
  if (!AnswersTouches()) return;
  const Rect travel = KnobTravel();
  const float x = Canvas::ScreenToLocal(*GetNode(), screenPosition).x;
  // On a slider 200 wide the knob travels from 17 to 183; a touch at 100 is halfway.
  SetValue(Lerp(min, max, InverseLerp(travel.min.x, travel.max.x, x)));
}

// The line along which the knob's centre moves.
Rect Slider::KnobTravel() const {
  const Rect rect = GetNode()->LocalRect();
  return {{rect.min.x + kKnobRadius, rect.Center().y}, {rect.max.x - kKnobRadius, rect.Center().y}};
}

void Slider::Paint(Painter& painter) {
  const Rect travel = KnobTravel();
  const Vec2 knob = Lerp(travel.min, travel.max, InverseLerp(min, max, value_));
  const Color accent = Interactable() ? color : Theme::GetColor("disabled");
  // The travel has no height, so growing it by the radius makes a bar 14 high with round ends.
  painter.DrawBox({travel.min - kTrackRadius, travel.max + kTrackRadius}, {Theme::GetColor("track"), kTrackRadius});
  painter.DrawBox({travel.min - kTrackRadius, knob + kTrackRadius}, {accent, kTrackRadius});
  painter.DrawCircle(knob, kKnobRadius, accent);
  painter.DrawCircle(knob, kKnobRadius - kKnobRim, Color::White());
}

Vec2 Slider::PreferredSize(float) { return {200, 48}; }

}  // namespace engine
