/*
 * Chooses the font face for a character from a font's list of families, and describes fonts and
 * text materials for reflection, including a data check for missing families.
 */
#include "engine/text/Font.h"

#include "engine/font/FontFace.h"
#include "engine/font/FontLibrary.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Font::Describe(TypeBuilder<Font>& type) {
  type.Base<Asset>();
  type.Folder("Font");
  type.Field<&Font::families>();
  type.Check<&Font::CheckInstalled>(CheckedBy::DataCheck);
}

const Font& Font::Default() {
  // Has no families, so FaceFor goes straight to the library's search for a covering face. Both
  // statics are set on the first call, and the asset is not looked up again.
  static const Font anyInstalled;
  static const Font* const font = Assets::Get<Font>("default");
  return font ? *font : anyInstalled;
}

// Families are opened only as far down the list as a text needs, which keeps start-up short.
const FontFace* Font::FaceFor(char32_t character) const {
  const FontFace* first = nullptr;
  for (const std::string& family : families) {
    const FontFace* face = FontLibrary::Find(family);
    if (face && face->Has(character)) return face;
    // Families that aren't found leave this null, so it ends up as the first one that opened.
    if (!first) first = face;
  }
  const FontFace* covering = FontLibrary::Covering(character);
  return covering ? covering : first;
}

void Font::CheckInstalled() {
  for (const std::string& family : families) {
    if (!FontLibrary::Find(family)) ReportFault("the font '" + family + "' is not installed");
  }
}

void TextMaterial::Describe(TypeBuilder<TextMaterial>& type) {
  using T = TextMaterial;
  type.Base<Asset>();
  type.Folder("Font");
  type.Fields<&T::outline, &T::outlineColor, &T::shadowOffset, &T::shadowColor>();
}

}  // namespace engine
