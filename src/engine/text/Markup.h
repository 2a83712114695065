#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/numbers/Math.h"

namespace engine {

// A size that a tag set, in terms of the label's own size.
struct SpanSize {
  float For(float labelSize) const { return labelSize * scale + extra; }

  float scale = 1;
  float extra = 0;  // units
};

// A stretch of text in one style, or one inline sprite.
struct TextSpan {
  std::string text;
  SpanSize size;
  std::optional<Color> color;
  std::string sprite;  // a name for Sprite::Find; empty for text
};

// Splits rich text into spans. The tags are <size=150%>, <size=24>, <size=+4>, <color=#RRGGBB[AA]>, <color=NAME> (a
// colour of the theme), their closing forms, <sprite="ATLAS" name=NAME> and <br>; <b> and <i> are accepted and change
// nothing. Whatever is not such a tag stays in the text, as names that players type may hold anything.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

// The text without its tags and sprites.
std::string StripMarkup(std::string_view markup);

}  // namespace engine
