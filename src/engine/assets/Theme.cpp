/*
 * Looks up colours and sizes by name in the theme file and turns their text into values. The Find
 * functions answer none for an unknown name, while the Get functions report it and go on with a
 * default. Colours may refer to one another; sizes are plain numbers.
 */
#include "engine/assets/Theme.h"

#include <charconv>

#include "engine/assets/data/DataFiles.h"

namespace engine::Theme {
namespace {

// Null alike when the file, the section or the name is missing.
const Data* FindEntry(std::string_view section, std::string_view name) {
  const Data* theme = DataFiles::Load("Kit/theme");
  const Data* entries = theme ? theme->Find(section) : nullptr;
  return entries ? entries->Find(name) : nullptr;
}

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  // Stopping short of the end covers each bad digit, and eight hex digits cannot overflow 32 bits.
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // "#11223380" splits into the colour 0x112233 and the alpha 0x80, which is 128 / 255, about 0.5.
  return text.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8).WithAlpha((bits & 0xFF) / 255.f);
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// An entry of the theme may name another; `depth` ends a circle of them.
std::optional<Color> Resolve(std::string_view text, int depth) {
  if (const size_t slash = text.rfind('/'); slash != std::string_view::npos) {
    // The depth stays as it is, since the shorter text already makes this end. In "navy/0.8/0.5"
    // the last alpha replaces the one before.
    const std::optional<Color> color = Resolve(text.substr(0, slash), depth);
    const std::optional<float> alpha = ParseFloat(text.substr(slash + 1));
    return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
  }
  if (text.starts_with('#')) return ParseHex(text);
  // Tested before the theme, so an entry of the same name cannot redefine these.
  if (text == "white") return Color::White();
  if (text == "black") return Color::Black();
  if (text == "clear") return Color::Clear();
  const Data* entry = FindEntry("colors", text);
  // With a depth of 4, a chain of four entries ending in a literal still resolves; a fifth entry
  // gives none.
  return entry && depth > 0 ? Resolve(entry->AsString(), depth - 1) : std::nullopt;
}

}  // namespace

std::optional<Color> FindColor(std::string_view text) {
  constexpr int kMaxAliases = 4;
  return Resolve(text, kMaxAliases);
}

std::optional<float> FindSize(std::string_view name) {
  const Data* entry = FindEntry("sizes", name);
  // Parsed here and not with Data::AsFloat, which falls back on this function and could go round
  // in a circle.
  return entry ? ParseFloat(entry->AsString()) : std::nullopt;
}

Color GetColor(std::string_view name) {
  const std::optional<Color> color = FindColor(name);
  if (!color) ReportMissing("theme colour", name);
  return color.value_or(Color());
}

float GetSize(std::string_view name) {
  const std::optional<float> size = FindSize(name);
  if (!size) ReportMissing("theme size", name);
  return size.value_or(0);
}

}  // namespace engine::Theme
