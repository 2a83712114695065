/*
 * Lets the player pick a colour as hue, saturation and brightness, and draws the areas for it. A
 * press decides which area it belongs to and then runs the same code as a drag, which updates the
 * fields and raises the event. Painting and picking take their rectangles from the same two
 * methods, so a marker lies where the finger picked.
 */
#include "engine/widgets/controls/ColorPicker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Theme.h"
#include "engine/paint/Painter.h"
#include "engine/widgets/canvas/Canvas.h"

namespace engine {
namespace {

constexpr int kHueSectors = 6;
constexpr float kStripHeight = 48;
constexpr float kGap = 12;
constexpr float kCornerRadius = 12;
constexpr float kMarkerRadius = 14;

// All three run from 0 to 1.
Color FromHsv(float hue, float saturation, float brightness) {
  const auto channel = [&](float offset) {
    // For hue 0 at full saturation the offsets 5, 3 and 1 give the factors 1, 0 and 0, which is
    // red. A hue of 1 wraps to the same colour.
    const float sector = std::fmod(offset + hue * kHueSectors, static_cast<float>(kHueSectors));
    return brightness * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

void DrawBlendAcross(Painter& painter, const Rect& rect, Color left, Color right) {
  const PaintVertex bottomLeft{rect.min, left};
  const PaintVertex topRight{rect.max, right};
  // Two triangles share the diagonal. Colour depends on x alone, so the seam does not show.
  const std::array vertices{bottomLeft, PaintVertex{{rect.max.x, rect.min.y}, right}, topRight, bottomLeft,
                            topRight,   PaintVertex{{rect.min.x, rect.max.y}, left}};
  painter.DrawTriangles(vertices);
}

void DrawMarker(Painter& painter, Vec2 center, Color color) {
  // Drawn from the outside in: radius 15 leaves a thin dark rim, 14 a white ring, and 10 holds the
  // colour.
  painter.DrawCircle(center, kMarkerRadius + 1, Theme::GetColor("shadow"));
  painter.DrawCircle(center, kMarkerRadius, Color::White());
  painter.DrawCircle(center, kMarkerRadius - 4, color);
}

}  // namespace

Color ColorPicker::CurrentColor() const { return FromHsv(hue_, saturation_, brightness_); }

void ColorPicker::SetCurrentColor(Color color) {
  brightness_ = std::max({color.r, color.g, color.b});
  const float spread = brightness_ - std::min({color.r, color.g, color.b});
  saturation_ = brightness_ > 0 ? spread / brightness_ : 0;
  if (spread <= 0) return;  // A grey keeps the hue that was chosen before.
  // Exact comparison works because brightness_ is a copy of one of the channels. For (0, 0.5, 1)
  // the sector is -0.5 + 4 = 3.5, a hue of about 0.58. Reds that lean to blue come out negative,
  // which Repeat wraps round.
  const float sector = brightness_ == color.r   ? (color.g - color.b) / spread
                       : brightness_ == color.g ? (color.b - color.r) / spread + 2
                                                : (color.r - color.g) / spread + 4;
  hue_ = Repeat(sector / kHueSectors, 1);
}

Rect ColorPicker::ShadeField() const {
  Rect rect = GetNode()->LocalRect();
  rect.min.y += kStripHeight + kGap;
  return rect;
}

Rect ColorPicker::HueStrip() const {
  Rect rect = GetNode()->LocalRect();
  rect.max.y = rect.min.y + kStripHeight;
  return rect;
}

void ColorPicker::OnPointerDown(const PointerEvent& event) {
  // The border lies halfway across the gap, 54 units above the bottom. The choice is kept for the
  // whole drag, so a finger that strays into the other area still changes what it started on.
  pickingHue_ = Canvas::ScreenToLocal(*GetNode(), event.position).y < HueStrip().max.y + kGap / 2;
  OnDrag(event);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
  if (!AnswersTouches()) return;
  const Vec2 point = Canvas::ScreenToLocal(*GetNode(), event.position);
  const Rect field = ShadeField();
  (pickingHue_ ? hue_ : saturation_) = InverseLerp(field.min.x, field.max.x, point.x);
  if (!pickingHue_) brightness_ = InverseLerp(field.min.y, field.max.y, point.y);
  onColorChanged.Raise(CurrentColor());
}

void ColorPicker::Paint(Painter& painter) {
  const Rect field = ShadeField();
  painter.PushClip(field, kCornerRadius);
  // White to the pure hue gives saturation, and the black laid over it gives brightness; together
  // they match FromHsv at each point.
  DrawBlendAcross(painter, field, Color::White(), FromHsv(hue_, 1, 1));
  painter.DrawGradient(field, Color::Black(), Color::Clear());
  painter.PopClip();

  const Rect strip = HueStrip();
  const auto xOf = [&](float hue) { return Lerp(strip.min.x, strip.max.x, hue); };
  painter.PushClip(strip, kCornerRadius);
  // Between two neighbouring sector borders a single channel changes, and linearly, so six plain
  // blends show the hues exactly.
  for (int sector = 0; sector < kHueSectors; ++sector) {
    const float from = static_cast<float>(sector) / kHueSectors;
    const float to = static_cast<float>(sector + 1) / kHueSectors;
    DrawBlendAcross(painter, {{xOf(from), strip.min.y}, {xOf(to), strip.max.y}}, FromHsv(from, 1, 1),
                    FromHsv(to, 1, 1));
  }
  painter.PopClip();

  // Markers come after the clips are popped, so that they stay whole at the edges.
  DrawMarker(painter, field.min + field.Size() * Vec2(saturation_, brightness_), CurrentColor());
  DrawMarker(painter, {xOf(hue_), strip.Center().y}, FromHsv(hue_, 1, 1));
}

Vec2 ColorPicker::PreferredSize(float) { return {320, 240}; }

}  // namespace engine
