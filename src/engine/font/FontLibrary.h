#pragma once

#include <string>

namespace engine {

class FontFace;

// The fonts installed on this machine. Each is looked up and opened on first use and lives for the whole run.
class FontLibrary {
 public:
  // `pattern` is a fontconfig name such as "M PLUS 1:bold". None when that family is not installed.
  static const FontFace* Find(const std::string& pattern);
  // Any font that has the character, for text that a player typed. None when there is no such font.
  static const FontFace* Covering(char32_t character);

  static const FontFace* Emoji();
  static const FontFace* Icons();
};

}  // namespace engine
