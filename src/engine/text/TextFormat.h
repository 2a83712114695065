#pragma once

namespace engine {

class Font;
template <class E>
class EnumBuilder;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
void Describe(EnumBuilder<TextAlign>& type);
void Describe(EnumBuilder<TextVerticalAlign>& type);

// The share of the spare room that goes before the text: 0, a half or 1.
template <class Alignment>
constexpr float ShareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

// Everything but the words that decides where a text's glyphs go. Sizes are font sizes in units.
struct TextFormat {
  const Font* font = nullptr;  // none: the default font
  float size = 20;
  float minSize = 20;  // a text that does not fit shrinks, down to this
  float lineSpacing = 1;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  bool ellipsis = false;  // cut what still does not fit and end with dots
  bool rich = false;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
