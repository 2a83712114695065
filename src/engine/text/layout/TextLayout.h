#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/numbers/Math.h"
#include "engine/text/TextFormat.h"
#include "engine/text/layout/TextLines.h"

namespace engine {

class Painter;
class TextMaterial;

// Sets one text in a box and draws it. It shapes only when the words or the font changed, and breaks lines only when
// the format or the box did, so every call may be made each frame.
class TextLayout {
 public:
  static constexpr float kUnlimited = 1e6f;

  void Set(std::string_view text, const TextFormat& format);

  // The room that the text takes at its full size when its lines may be `width` long.
  Vec2 Measure(float width = kUnlimited);
  // The font size that it is given in such a box.
  float FittedSize(Vec2 box);
  int LineCount(Vec2 box);
  // True when some of it lies outside such a box, even after shrinking. An ellipsis never overflows.
  bool Overflows(Vec2 box);
  bool LacksGlyph();

  void Draw(Painter& painter, const Rect& box, Color color, const TextMaterial* material = nullptr);

 private:
  struct PlacedItem {
    TextItem item;
    Vec2 pen;  // from the top left corner of the box
    float size;
  };
  struct Arrangement {
    Vec2 box{0};
    TextLines lines;
    std::vector<PlacedItem> items;
  };
  struct Measurement {
    float width;
    Vec2 extent;
  };

  const ShapedText& Shaped();
  const Arrangement& Arranged(Vec2 box);
  TextLines Break(float size, float width);
  TextLines Fit(Vec2 box);
  std::vector<TextItem> Shorten(TextLines& lines, Vec2 box);
  void Place(std::span<const TextItem> items, Arrangement& arrangement) const;
  void DrawBacking(Painter& painter, Vec2 origin, Color color, float outline) const;
  static void DrawItem(Painter& painter, const PlacedItem& placed, Vec2 origin, Color color);

  std::string text_;
  TextFormat format_;
  std::optional<ShapedText> shaped_;
  std::optional<Vec2> naturalExtent_;
  std::optional<Measurement> wrappedExtent_;
  std::optional<Arrangement> arrangement_;
};

}  // namespace engine
