/*
 * Sizes and paints images, rounded panels and textures. An Image draws its sprite over the node's
 * rectangle. A Panel does the same when it has a sprite, and otherwise draws a box shaped by its
 * look and fill. A fill or clip set on the painter is taken back under the same condition after
 * drawing.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

#include "engine/assets/Theme.h"
#include "engine/assets/data/DataReader.h"
#include "engine/paint/Painter.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// The largest size of that shape inside `box`.
Vec2 FitInside(Vec2 shape, Vec2 box) {
  // A shape without area would lead to a division by zero.
  if (shape.x <= 0 || shape.y <= 0) return box;
  // A 200 x 100 shape in a 50 x 50 box is scaled by 0.25 to 50 x 25.
  return shape * std::min(box.x / shape.x, box.y / shape.y);
}

}  // namespace

void Describe(EnumBuilder<PartialFill::Method>& type) {
  using enum PartialFill::Method;
  type.Values<None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise>();
}

void Image::Describe(TypeBuilder<Image>& type) {
  using T = Image;
  type.Base<Graphic>();
  type.Field<&T::sprite_>().Optional().Shorthand();
  type.Fields<&T::fill, &T::fillAmount_, &T::keepAspect>();
}

void Image::SetSprite(const Sprite* sprite) {
  // PreferredSize depends on the sprite, so a real change calls for a new layout.
  if (std::exchange(sprite_, sprite) != sprite) InvalidateLayout();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  // Remembered only once. Otherwise each sprite would be fitted into the result of the one before:
  // in a box of 100 x 100, a 2:1 sprite gives 100 x 50, and a 1:2 sprite after it would shrink to
  // 25 x 50 instead of 50 x 100.
  if (!designedSize_) designedSize_ = GetNode()->Size();
  const bool hasBox = designedSize_->x > 0 && designedSize_->y > 0;
  GetNode()->SetSize(hasBox ? FitInside(sprite_->NativeSize(), *designedSize_) : sprite_->NativeSize());
}

void Image::Paint(Painter& painter) {
  if (!sprite_) return;
  Rect rect = GetNode()->LocalRect();
  if (keepAspect) {
    const Vec2 half = FitInside(sprite_->NativeSize(), rect.Size()) * 0.5f;
    rect = {rect.Center() - half, rect.Center() + half};
  }
  const bool partial = fill != PartialFill::Method::None;
  // Uses the rectangle after keepAspect, so the amount is measured over the sprite and not over
  // the blank around it.
  if (partial) painter.SetFill(rect, {fill, fillAmount_});
  sprite_->Draw(painter, rect, color);
  if (partial) painter.ClearFill();
}

Vec2 Image::PreferredSize(float) { return sprite_ ? sprite_->NativeSize() : Vec2(0); }

void Panel::Describe(TypeBuilder<Panel>& type) {
  using T = Panel;
  type.Base<Image>();
  type.Fields<&T::radius, &T::border, &T::borderColor, &T::lip, &T::shadow>();
  type.Reader<&T::Read>();
}

// A lone value is the colour.
void Panel::Read(const Data& data, DataReader& reader) {
  if (data.IsScalar()) {
    color = data.AsColor();
  } else {
    reader.ReadFields(TypeOf(*this), AddressOf(*this), data);
  }
}

float Panel::SinkDepth() const {
  // A lip of 8 sinks by 6. Paint takes that off both the rectangle's max.y and the lip, which
  // leaves a lip of 2.
  constexpr float kShareOfLip = 0.75f;
  return look_ == Look::Pressed ? lip * kShareOfLip : 0;
}

Color Panel::FaceColor() const {
  constexpr float kPressedShade = 0.94f;
  switch (look_) {
    // The panel's own alpha is put back, so that a faded panel stays faded in each look.
    case Look::Pressed: return (color * kPressedShade).WithAlpha(color.a);
    case Look::Disabled: return Theme::GetColor("disabled").WithAlpha(color.a);
    default: return color;
  }
}

void Panel::Paint(Painter& painter) {
  if (GetSprite()) return Image::Paint(painter);
  // A transparent face is still painted if it has a border; without one, its shadow is left out
  // too.
  if (color.a <= 0 && border <= 0) return;

  Rect rect = GetNode()->LocalRect();
  rect.max.y -= SinkDepth();
  if (shadow > 0) {
    const Vec2 drop{0, shadow / 3};
    painter.DrawShadow({rect.min - drop, rect.max - drop}, radius, shadow, Theme::GetColor("shadow"));
  }
  // A bar keeps both its ends round.
  const bool isBar = fill == PartialFill::Method::FromLeft;
  // An empty bar ends here, after its shadow has been drawn at full length.
  if (isBar && FillAmount() <= 0) return;
  // Shortens the box instead of cutting it. For a bar 200 wide and 20 high with a radius of 12,
  // the shortest width is 20, and half full it is 110.
  if (isBar) rect.max.x = Lerp(rect.min.x + std::min(rect.Size().y, 2 * radius), rect.max.x, FillAmount());
  const bool partial = fill != PartialFill::Method::None && !isBar;
  if (partial) painter.SetFill(rect, {fill, FillAmount()});
  painter.DrawBox(rect, {FaceColor(), radius, border, borderColor, lip - SinkDepth()});
  if (partial) painter.ClearFill();
}

void TextureImage::Describe(TypeBuilder<TextureImage>& type) {
  type.Base<Graphic>();
  type.Field<&TextureImage::radius>();
}

void TextureImage::Paint(Painter& painter) {
  if (!texture_) return;
  const Rect rect = GetNode()->LocalRect();
  // The clip rounds the texture's corners; PopClip below has to run under the same condition to
  // keep the two paired.
  if (radius > 0) painter.PushClip(rect, radius);
  painter.DrawTexture(rect, *texture_, color);
  if (radius > 0) painter.PopClip();
}

}  // namespace engine
