#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/numbers/Math.h"

namespace engine {

class FontFace;

// A list of installed font families (data/Font); each character comes from the first that has it. It serves plain and
// rich labels alike.
class Font : public Asset {
 public:
  // The middle of capitals and digits, in ems above the baseline. Lines and inline sprites are centred on it.
  static constexpr float kMiddleHeight = 0.365f;

  static void Describe(TypeBuilder<Font>& type);
  static const Font& Default();

  // Falls back on any installed font, and then on the first family's "missing" glyph. None without any font.
  const FontFace* FaceFor(char32_t character) const;

  std::vector<std::string> families;  // fontconfig names: "M PLUS 1:bold"

 private:
  void CheckInstalled();
};

// What is drawn behind a label's letters so that they read on any background. Lengths are shares of the font size.
class TextMaterial : public Asset {
 public:
  static void Describe(TypeBuilder<TextMaterial>& type);

  float outline = 0;
  Color outlineColor = Color::Black();
  Vec2 shadowOffset{0};
  Color shadowColor = Color::Clear();
};

}  // namespace engine
