#include "engine/text/layout/LineBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

namespace engine {
namespace {

bool IsHangul(UChar32 character) { return uscript_hasScript(character, USCRIPT_HANGUL); }

// The Unicode rules break Korean between any two syllables, which reads badly in short texts.
bool SplitsKoreanWord(std::string_view text, int offset) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int length = static_cast<int>(text.size());
  if (offset >= length) return false;
  UChar32 before = 0;
  UChar32 after = 0;
  U8_GET_OR_FFFD(bytes, 0, offset - 1, length, before);
  U8_GET_OR_FFFD(bytes, 0, offset, length, after);
  return !u_isspace(before) && before != u'\u200B' && (IsHangul(before) || IsHangul(after));
}

UBreakIterator* LineIterator() {
  static const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status),
                                                                  ubrk_close);
  }();
  return iterator.get();
}

}  // namespace

std::vector<bool> FindLineBreaks(std::string_view text) {
  std::vector<bool> breaks(text.size() + 1);
  UBreakIterator* iterator = LineIterator();
  if (!iterator) return breaks;

  UErrorCode status = U_ZERO_ERROR;
  UText source = UTEXT_INITIALIZER;
  utext_openUTF8(&source, text.data(), static_cast<int64_t>(text.size()), &status);
  ubrk_setUText(iterator, &source, &status);
  for (int offset = 0; U_SUCCESS(status) && (offset = ubrk_next(iterator)) != UBRK_DONE;) {
    breaks[offset] = !SplitsKoreanWord(text, offset);
  }
  utext_close(&source);
  return breaks;
}

}  // namespace engine
