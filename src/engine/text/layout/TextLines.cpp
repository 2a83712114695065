#include "engine/text/layout/TextLines.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = TextItem::Kind;

// The first item that is not on the line starting at `begin`.
size_t FindLineEnd(std::span<const TextItem> items, size_t begin, float size, float maxWidth, bool& splitsWord) {
  size_t lastChance = begin;
  float width = 0;
  for (size_t i = begin; i < items.size(); ++i) {
    const TextItem& item = items[i];
    if (item.kind == Kind::LineEnd) return i + 1;
    if (item.mayStartLine) lastChance = i;
    width += item.advance * item.size.For(size);
    if (item.kind == Kind::Blank || item.advance == 0 || i == begin || width <= maxWidth + TextLines::kTolerance)
      continue;
    splitsWord |= lastChance == begin;
    return lastChance == begin ? i : lastChance;
  }
  return items.size();
}

TextLine Measure(std::span<const TextItem> items, size_t begin, size_t end, float size) {
  while (end > begin && items[end - 1].kind != Kind::Ink) --end;
  TextLine line{begin, end, 0, begin == end ? size : 0};
  for (const TextItem& item : items.subspan(begin, end - begin)) {
    line.width += item.advance * item.size.For(size);
    line.size = std::max(line.size, item.size.For(size));
  }
  return line;
}

}  // namespace

TextLines TextLines::Break(std::span<const TextItem> items, float size, float lineSpacing, float maxWidth) {
  TextLines result{{}, size, lineSpacing};
  for (size_t begin = 0; begin < items.size();) {
    const size_t end = FindLineEnd(items, begin, size, maxWidth, result.splitsWord);
    result.lines.push_back(Measure(items, begin, end, size));
    begin = end;
  }
  return result;
}

Vec2 TextLines::Extent() const {
  if (lines.empty()) return Vec2(0);
  Vec2 extent(0, (lines.front().size + lines.back().size) / 2 * kLineHeight);
  for (size_t i = 0; i < lines.size(); ++i) {
    extent.x = std::max(extent.x, lines[i].width);
    if (i > 0) extent.y += Pitch(i);
  }
  return extent;
}

float TextLines::Pitch(size_t index) const {
  return (lines[index - 1].size + lines[index].size) / 2 * kLineHeight * lineSpacing;
}

bool TextLines::FitsHeight(float height) const {
  if (lines.empty()) return true;
  const float blank = (lines.front().size + lines.back().size) / 2 * (kLineHeight - 1);
  return Extent().y - blank <= height + kTolerance;
}

}  // namespace engine
