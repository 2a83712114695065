/*
 * Turns a fontconfig name or a single character into an opened font face, and remembers each
 * answer, a failed one too. Two lookup maps lead from names and characters to plain pointers,
 * while a third map owns the faces and sees to it that one font is opened once, however it was
 * asked for. A lookup builds a pattern, lets fontconfig match it, checks that the match is truly
 * what was wanted, and opens its file.
 */
#include "engine/font/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/font/FontFace.h"

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern ParsePattern(const std::string& text) {
  // Null when the text cannot be parsed; the deleter is then not called.
  return {FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())), FcPatternDestroy};
}

// The string belongs to the pattern and is gone once the pattern is destroyed.
const FcChar8* StringOf(const FcPattern& pattern, const char* property, int index = 0) {
  FcChar8* value = nullptr;
  return FcPatternGetString(&pattern, property, index, &value) == FcResultMatch ? value : nullptr;
}

// Fontconfig always answers with its best guess, which may be of another family altogether.
bool IsSameFamily(const FcPattern& wanted, const FcPattern& found) {
  const FcChar8* family = StringOf(wanted, FC_FAMILY);
  // A font may carry several family names, for instance in different languages, so each is tried
  // until the index runs out. A wanted pattern without a family, such as ":bold", matches none of
  // them.
  for (int i = 0; const FcChar8* name = StringOf(found, FC_FAMILY, i); ++i) {
    if (family && FcStrCmpIgnoreCase(family, name) == 0) return true;
  }
  return false;
}

class InstalledFonts {
 public:
  static InstalledFonts& Shared() {
    static InstalledFonts fonts;
    return fonts;
  }

  const FontFace* Find(const std::string& name) {
    // The entry starts out as null, so each early return below leaves "not found" as the
    // remembered answer and fontconfig is not asked again.
    auto [entry, isNew] = byName_.try_emplace(name);
    if (!isNew) return entry->second;
    const Pattern wanted = ParsePattern(name);
    if (!wanted) return nullptr;
    const Pattern found = Match(*wanted);
    if (found && IsSameFamily(*wanted, *found)) entry->second = Open(*found);
    return entry->second;
  }

  const FontFace* Covering(char32_t character) {
    auto [entry, isNew] = byCharacter_.try_emplace(character);
    if (!isNew) return entry->second;
    const Pattern wanted = ParsePattern(":bold");
    FcCharSet* characters = FcCharSetCreate();
    // The character set only steers the match: fontconfig may still answer with a font that lacks
    // the character, hence the test with Has below.
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
    // The pattern holds its own reference to the set, so this one has to be given back.
    FcCharSetDestroy(characters);
    const Pattern found = Match(*wanted);
    const FontFace* face = found ? Open(*found) : nullptr;
    if (face && face->Has(character)) entry->second = face;
    return entry->second;
  }

 private:
  // The user's substitution rules are left out: the game is to look the same everywhere.
  static Pattern Match(FcPattern& wanted) {
    // FcFontMatch expects a pattern whose unset properties have been filled with defaults.
    FcDefaultSubstitute(&wanted);
    FcResult result = FcResultNoMatch;
    return {FcFontMatch(nullptr, &wanted, &result), FcPatternDestroy};
  }

  const FontFace* Open(const FcPattern& font) {
    const FcChar8* file = StringOf(font, FC_FILE);
    if (!file) return nullptr;
    // Stays 0, the first face of the file, if the pattern names no index.
    int index = 0;
    FcPatternGetInteger(&font, FC_INDEX, 0, &index);
    FcBool embolden = FcFalse;
    FcPatternGetBool(&font, FC_EMBOLDEN, 0, &embolden);
    // The key has all that tells two faces apart: one file can hold several, and a face that is
    // emboldened artificially differs from the plain one.
    auto [entry, isNew] = byFile_.try_emplace({reinterpret_cast<const char*>(file), index, embolden});
    if (isNew) entry->second = std::apply(FontFace::Open, entry->first);
    return entry->second.get();
  }

  // The maps below point into this one, so its entries must not be erased.
  std::map<std::tuple<std::string, int, bool>, std::unique_ptr<FontFace>> byFile_;
  std::unordered_map<std::string, const FontFace*> byName_;
  std::unordered_map<char32_t, const FontFace*> byCharacter_;
};

}  // namespace

const FontFace* FontLibrary::Find(const std::string& pattern) { return InstalledFonts::Shared().Find(pattern); }

const FontFace* FontLibrary::Covering(char32_t character) { return InstalledFonts::Shared().Covering(character); }

const FontFace* FontLibrary::Emoji() { return Find("Noto Color Emoji"); }

const FontFace* FontLibrary::Icons() { return Find("Material Icons"); }

}  // namespace engine
