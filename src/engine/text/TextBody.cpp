#include "engine/text/TextBody.h"

#include <algorithm>

#include "engine/assets/Theme.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/layout/TextLayout.h"

namespace engine {

TextBody::TextBody() {
  static const float bodySize = Theme::FindSize("body").value_or(TextFormat().size);
  size_ = bodySize;
}

TextBody::~TextBody() = default;

void TextBody::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  OnTextChanged();
}

std::string TextBody::PlainText() const { return IsRich() ? StripMarkup(text_) : text_; }

const Font* TextBody::GetFont() const { return font_ ? font_ : &Font::Default(); }

bool TextBody::LacksGlyph() const { return Layout().LacksGlyph(); }

TextLayout& TextBody::Layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>();
  const float size = bestFit_ ? BestFitMaxSize() : size_;
  layout_->Set(text_, {.font = font_,
                       .size = size,
                       .minSize = bestFit_ ? std::min(minSize_, size) : size,
                       .lineSpacing = lineSpacing_,
                       .align = align_,
                       .verticalAlign = verticalAlign_,
                       .wrap = wrap_,
                       .ellipsis = ellipsis_,
                       .rich = IsRich()});
  return *layout_;
}

}  // namespace engine
