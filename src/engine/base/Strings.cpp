/*
 * Handles UTF-8 text, bytewise where that is enough and by code point where it is not. Decoding,
 * validating, counting and cutting share one stepping function, so they agree on where each code
 * point ends, even among malformed bytes. Case mapping and linguistic comparison go through ICU,
 * the former by way of UTF-16 and back. Number parsing trims first and then insists that the rest
 * of the text is used up.
 */
#include "engine/base/Strings.h"

#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point and moves `offset` past it; negative where the bytes are not valid.
UChar32 NextCodePoint(std::string_view text, size_t& offset) {
  UChar32 codePoint;
  // U8_NEXT consumes at least one byte even of a malformed sequence, so the loops that call this
  // until `offset` reaches the end do finish. `offset` must be below the size on entry.
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), codePoint);
  return codePoint;
}

icu::UnicodeString ToUnicode(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string FromUnicode(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

const UCollator* RootCollator() {
  UErrorCode status = U_ZERO_ERROR;
  // Opened once, on the first comparison, and shared by later ones; the deleter closes it at exit.
  static const std::unique_ptr<UCollator, void (*)(UCollator*)> collator(ucol_open("", &status), ucol_close);
  return collator.get();
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus, so one plus is dropped: "+5" gives 5. "+-5" keeps
  // its plus and fails, where dropping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // A number out of range sets `error`; trailing characters leave `stop` short of `end`, as "12px"
  // does after two characters.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  for (size_t offset = 0; offset < text.size();) {
    const UChar32 codePoint = NextCodePoint(text, offset);
    codePoints += codePoint < 0 ? kReplacement : static_cast<char32_t>(codePoint);
  }
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  const auto* first = reinterpret_cast<const UChar32*>(codePoints.data());
  return FromUnicode(icu::UnicodeString::fromUTF32(first, static_cast<int32_t>(codePoints.size())));
}

bool IsValidUtf8(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    if (NextCodePoint(text, offset) < 0) return false;
  }
  return true;
}

// A malformed sequence counts as one, just as DecodeUtf8 gives one replacement for it, so the
// count matches the decoded length.
int CodePointCount(std::string_view text) {
  int count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) NextCodePoint(text, offset);
  return count;
}

// Cuts between code points, never inside one: the first 1 of "é1" is two bytes long. A count of
// zero or less gives an empty string.
std::string FirstCodePoints(std::string_view text, int count) {
  size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) NextCodePoint(text, offset);
  return std::string(text.substr(0, offset));
}

// The length may change, since ICU maps whole strings: "ß" becomes "SS".
std::string ToUpper(std::string_view text) { return FromUnicode(ToUnicode(text).toUpper(icu::Locale::getRoot())); }

std::string ToLower(std::string_view text) { return FromUnicode(ToUnicode(text).toLower(icu::Locale::getRoot())); }

int CompareLinguistic(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  return ucol_strcollUTF8(RootCollator(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                          static_cast<int32_t>(b.size()), &status);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The result is a view into the caller's text and must not outlive it. For " ab " the first kept
// index is 1 and the last is 2, so the length is 2 + 1 - 1 = 2.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Inserted text is not searched again, so `to` may contain `from`. An empty `from` would match
  // forever without shortening the text, hence the test before the search.
  for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t found; (found = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, found));
    text.remove_prefix(found + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace engine
