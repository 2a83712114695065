#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/text/Markup.h"

namespace engine {

class Font;
class FontFace;
class Sprite;

// One glyph or inline sprite. Lengths are in ems of its own size.
struct TextItem {
  enum class Kind : uint8_t { Ink, Blank, LineEnd };

  Kind kind = Kind::Ink;
  bool mayStartLine = false;
  const FontFace* face = nullptr;
  uint32_t glyph = 0;
  const Sprite* sprite = nullptr;  // in place of a glyph
  float advance = 0;
  Vec2 offset{0};
  SpanSize size;
  std::optional<Color> color;
};

// A text turned into glyphs, each from the first font that has it. It is good for any size and any box.
class ShapedText {
 public:
  ShapedText() = default;
  ShapedText(std::span<const TextSpan> spans, const Font& font);

  const std::vector<TextItem>& Items() const { return items_; }
  bool LacksGlyph() const { return lacksGlyph_; }

  // How many texts have been shaped so far; a screen at rest adds none.
  static int64_t ShapeCount();

 private:
  // `breaks` starts at the first byte of the text.
  using Breaks = std::vector<bool>::const_iterator;

  void AddSprite(const TextSpan& span, bool mayStartLine);
  void AddText(const TextSpan& span, const Font& font, Breaks breaks);
  void AddRun(const TextSpan& span, std::string_view text, const FontFace* face, Breaks breaks);

  std::vector<TextItem> items_;
  bool lacksGlyph_ = false;
};

}  // namespace engine
