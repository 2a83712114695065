#pragma once

#include <span>
#include <vector>

#include "engine/text/layout/ShapedText.h"

namespace engine {

// A range of a shaped text's items, without the blanks at which it was wrapped.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  float size = 0;  // the largest font size in it
};

// A shaped text broken into lines at one font size.
struct TextLines {
  // A line's height in font sizes.
  static constexpr float kLineHeight = 1.25f;
  // Keeps a box of exactly the text's own size from counting as too small.
  static constexpr float kTolerance = 0.05f;

  static TextLines Break(std::span<const TextItem> items, float size, float lineSpacing, float maxWidth);

  Vec2 Extent() const;
  // The distance from the middle of line `index - 1` to the middle of line `index`.
  float Pitch(size_t index) const;
  // The blank above the first line and below the last may stick out.
  bool FitsHeight(float height) const;
  bool Fits(Vec2 box) const { return Extent().x <= box.x + kTolerance && FitsHeight(box.y); }

  std::vector<TextLine> lines;
  float size = 0;
  float lineSpacing = 1;
  bool splitsWord = false;
};

}  // namespace engine
