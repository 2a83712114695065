#include "engine/text/layout/ShapedText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/font/FontFace.h"
#include "engine/font/FontLibrary.h"
#include "engine/paint/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/layout/LineBreaks.h"

namespace engine {
namespace {

int64_t shapeCount = 0;

// For line breaking a sprite counts as a letter, which keeps an icon with its number.
constexpr std::string_view kSpriteStandIn = "x";
constexpr float kSpriteAdvance = 1.25f;

// The character at `offset`, which moves past it.
char32_t NextCharacter(std::string_view text, size_t& offset) {
  if (offset >= text.size()) return 0;
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), character);
  return static_cast<char32_t>(character);
}

// Joiners, selectors, skin tones and accents have to be shaped with the character before them.
bool Continues(char32_t previous, char32_t character) {
  constexpr char32_t kJoiner = U'\u200D';
  const auto code = static_cast<UChar32>(character);
  return previous == kJoiner || character == kJoiner || u_hasBinaryProperty(code, UCHAR_GRAPHEME_EXTEND) ||
         u_hasBinaryProperty(code, UCHAR_EMOJI_MODIFIER);
}

bool WantsEmoji(char32_t character, char32_t next) {
  constexpr char32_t kEmojiSelector = U'\uFE0F';
  return next == kEmojiSelector || u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_PRESENTATION);
}

const FontFace* FaceAt(std::string_view text, size_t offset, const Font& font) {
  const char32_t character = NextCharacter(text, offset);
  if (character < U' ') return font.FaceFor(U' ');
  const FontFace* emoji = WantsEmoji(character, NextCharacter(text, offset)) ? FontLibrary::Emoji() : nullptr;
  return emoji && emoji->Has(character) ? emoji : font.FaceFor(character);
}

TextItem::Kind KindOf(char first) {
  if (first == '\n') return TextItem::Kind::LineEnd;
  return static_cast<unsigned char>(first) <= ' ' ? TextItem::Kind::Blank : TextItem::Kind::Ink;
}

}  // namespace

ShapedText::ShapedText(std::span<const TextSpan> spans, const Font& font) {
  ++shapeCount;
  std::string plain;
  for (const TextSpan& span : spans) plain += span.sprite.empty() ? span.text : kSpriteStandIn;
  const std::vector<bool> breaks = FindLineBreaks(plain);

  Breaks next = breaks.begin();
  for (const TextSpan& span : spans) {
    span.sprite.empty() ? AddText(span, font, next) : AddSprite(span, *next);
    next += span.sprite.empty() ? std::ssize(span.text) : std::ssize(kSpriteStandIn);
  }
}

int64_t ShapedText::ShapeCount() { return shapeCount; }

void ShapedText::AddSprite(const TextSpan& span, bool mayStartLine) {
  TextItem item;
  item.sprite = Sprite::Find(span.sprite);
  item.mayStartLine = mayStartLine;
  item.advance = kSpriteAdvance;
  item.size = span.size;
  item.color = span.color;
  if (item.sprite) items_.push_back(item);
}

void ShapedText::AddText(const TextSpan& span, const Font& font, Breaks breaks) {
  const std::string_view text = span.text;
  const FontFace* runFace = nullptr;
  size_t runStart = 0;
  char32_t previous = 0;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    const char32_t character = NextCharacter(text, offset);
    const FontFace* face = start > 0 && Continues(previous, character) ? runFace : FaceAt(text, start, font);
    previous = character;
    if (face == runFace) continue;
    AddRun(span, text.substr(runStart, start - runStart), runFace, breaks + runStart);
    runFace = face;
    runStart = start;
  }
  AddRun(span, text.substr(runStart), runFace, breaks + runStart);
}

void ShapedText::AddRun(const TextSpan& span, std::string_view text, const FontFace* face, Breaks breaks) {
  if (text.empty()) return;
  if (!face) {
    lacksGlyph_ = true;
    return;
  }
  std::optional<uint32_t> lastCluster;
  for (const ShapedGlyph& shaped : face->Shape(text)) {
    const char first = text[shaped.cluster];
    TextItem& item = items_.emplace_back();
    item.kind = KindOf(first);
    item.mayStartLine = shaped.cluster != lastCluster && breaks[shaped.cluster];
    item.face = face;
    item.glyph = shaped.glyph;
    item.advance = first == '\r' || first == '\n' ? 0 : shaped.advance;
    item.offset = {shaped.offsetX, shaped.offsetY};
    item.size = span.size;
    item.color = span.color;
    lacksGlyph_ |= item.kind == TextItem::Kind::Ink && shaped.glyph == ShapedGlyph::kMissing;
    lastCluster = shaped.cluster;
  }
}

}  // namespace engine
