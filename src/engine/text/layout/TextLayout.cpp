#include "engine/text/layout/TextLayout.h"

#include <algorithm>

#include "engine/font/FontFace.h"
#include "engine/paint/Painter.h"
#include "engine/paint/Sprite.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

const Font& FontOf(const TextFormat& format) { return format.font ? *format.font : Font::Default(); }

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format) {
  const bool sameWords = text == text_ && format.font == format_.font && format.rich == format_.rich;
  if (sameWords && format == format_) return;
  if (!sameWords) shaped_.reset();
  text_ = text;
  format_ = format;
  naturalExtent_.reset();
  wrappedExtent_.reset();
  arrangement_.reset();
}

Vec2 TextLayout::Measure(float width) {
  if (!naturalExtent_) naturalExtent_ = Break(format_.size, kUnlimited).Extent();
  if (!format_.wrap || width >= naturalExtent_->x) return *naturalExtent_;
  if (!wrappedExtent_ || wrappedExtent_->width != width) wrappedExtent_ = {width, Break(format_.size, width).Extent()};
  return wrappedExtent_->extent;
}

float TextLayout::FittedSize(Vec2 box) { return Arranged(box).lines.size; }

int TextLayout::LineCount(Vec2 box) { return static_cast<int>(Arranged(box).lines.lines.size()); }

bool TextLayout::Overflows(Vec2 box) { return !Arranged(box).lines.Fits(box); }

bool TextLayout::LacksGlyph() { return Shaped().LacksGlyph(); }

void TextLayout::Draw(Painter& painter, const Rect& box, Color color, const TextMaterial* material) {
  if (text_.empty() || color.a <= 0) return;
  const Arrangement& arrangement = Arranged(box.max - box.min);
  const Vec2 origin(box.min.x, box.max.y);
  if (material) {
    const float outline = material->outline * arrangement.lines.size;
    const Vec2 shadowOffset = material->shadowOffset * arrangement.lines.size;
    DrawBacking(painter, origin + shadowOffset, Faded(material->shadowColor, color.a), outline);
    if (outline > 0) DrawBacking(painter, origin, Faded(material->outlineColor, color.a), outline);
  }
  for (const PlacedItem& placed : arrangement.items) DrawItem(painter, placed, origin, color);
}

const ShapedText& TextLayout::Shaped() {
  if (shaped_) return *shaped_;
  if (text_.empty()) return shaped_.emplace();
  const std::vector<TextSpan> spans = format_.rich ? ParseMarkup(text_) : std::vector{TextSpan{.text = text_}};
  return shaped_.emplace(spans, FontOf(format_));
}

const TextLayout::Arrangement& TextLayout::Arranged(Vec2 box) {
  if (arrangement_ && arrangement_->box == box) return *arrangement_;
  Arrangement arrangement{box, Fit(box), {}};
  if (format_.ellipsis && !arrangement.lines.Fits(box)) {
    Place(Shorten(arrangement.lines, box), arrangement);
  } else {
    Place(Shaped().Items(), arrangement);
  }
  return arrangement_.emplace(std::move(arrangement));
}

TextLines TextLayout::Break(float size, float width) {
  return TextLines::Break(Shaped().Items(), size, format_.lineSpacing, format_.wrap ? width : kUnlimited);
}

TextLines TextLayout::Fit(Vec2 box) {
  constexpr float kSmallestStep = 1;
  constexpr float kStepShare = 0.04f;
  TextLines lines = Break(format_.size, box.x);
  while (lines.size > format_.minSize && (lines.splitsWord || !lines.Fits(box))) {
    const float step = std::max(kSmallestStep, std::floor(lines.size * kStepShare));
    lines = Break(std::max(format_.minSize, lines.size - step), box.x);
  }
  return lines;
}

// Drops the lines below the box and ends the last one, and each that is too long, with dots. Gives the items that
// `lines` refers to afterwards.
std::vector<TextItem> TextLayout::Shorten(TextLines& lines, Vec2 box) {
  const size_t fullCount = lines.lines.size();
  while (lines.lines.size() > 1 && !lines.FitsHeight(box.y)) lines.lines.pop_back();

  const std::vector<TextItem>& source = Shaped().Items();
  const std::vector<TextItem> dots = ShapedText(std::vector{TextSpan{.text = "..."}}, FontOf(format_)).Items();
  float dotsWidth = 0;
  for (const TextItem& dot : dots) dotsWidth += dot.advance * lines.size;

  std::vector<TextItem> items;
  for (TextLine& line : lines.lines) {
    const bool isCut = line.width > box.x || (&line == &lines.lines.back() && lines.lines.size() < fullCount);
    while (isCut && line.end > line.begin &&
           (line.width + dotsWidth > box.x || source[line.end - 1].kind != TextItem::Kind::Ink)) {
      const TextItem& last = source[--line.end];
      line.width -= last.advance * last.size.For(lines.size);
    }
    const size_t begin = items.size();
    items.insert(items.end(), source.begin() + line.begin, source.begin() + line.end);
    if (isCut) items.insert(items.end(), dots.begin(), dots.end());
    line = {begin, items.size(), line.width + (isCut ? dotsWidth : 0), line.size};
  }
  return items;
}

void TextLayout::Place(std::span<const TextItem> items, Arrangement& arrangement) const {
  const TextLines& lines = arrangement.lines;
  float middle = -(arrangement.box.y - lines.Extent().y) * ShareBefore(format_.verticalAlign);
  for (size_t i = 0; i < lines.lines.size(); ++i) {
    const TextLine& line = lines.lines[i];
    middle -= i == 0 ? line.size * TextLines::kLineHeight / 2 : lines.Pitch(i);
    Vec2 pen((arrangement.box.x - line.width) * ShareBefore(format_.align), middle - line.size * Font::kMiddleHeight);
    for (const TextItem& item : items.subspan(line.begin, line.end - line.begin)) {
      const float size = item.size.For(lines.size);
      if (item.kind == TextItem::Kind::Ink && size > 0)
        arrangement.items.push_back({item, pen + item.offset * size, size});
      pen.x += item.advance * size;
    }
  }
}

void TextLayout::DrawBacking(Painter& painter, Vec2 origin, Color color, float outline) const {
  if (color.a <= 0) return;
  for (const auto& [item, pen, size] : arrangement_->items) {
    if (item.face && !item.face->IsColor())
      painter.DrawGlyph(*item.face, item.glyph, origin + pen, size, color, outline);
  }
}

void TextLayout::DrawItem(Painter& painter, const PlacedItem& placed, Vec2 origin, Color color) {
  constexpr float kSpriteSide = 1.16f;
  const auto& [item, offset, size] = placed;
  const Vec2 pen = origin + offset;
  const Color ink = item.color ? Faded(*item.color, color.a) : color;
  const Color untinted{1, 1, 1, ink.a};
  if (item.sprite) {
    const Vec2 center = pen + Vec2(item.advance / 2, Font::kMiddleHeight) * size;
    const float halfSide = size * kSpriteSide / 2;
    item.sprite->Draw(painter, {center - halfSide, center + halfSide}, item.sprite->IsPlainIcon() ? ink : untinted);
  } else {
    painter.DrawGlyph(*item.face, item.glyph, pen, size, item.face->IsColor() ? untinted : ink);
  }
}

}  // namespace engine
