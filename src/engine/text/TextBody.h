#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Font;
class TextLayout;
class TextMaterial;

// The words and the type settings that all four kinds of label have. Sizes are font sizes in canvas units.
class TextBody {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // Shows `text` as it stands, also on a rich label: for a path or what the player typed.
  void SetLiteralText(std::string_view text) { SetText(Literal(text)); }
  // `text` made ready to be shown as it stands among this label's own text.
  std::string Literal(std::string_view text) const;
  // The text as a player reads it: without the tags of a rich label.
  std::string PlainText() const;
  virtual bool IsRich() const { return false; }

  // Never null.
  const Font* GetFont() const;
  // Null stands for the default font.
  void SetFont(const Font* font) { Change(font_, font); }
  // Null for bare letters.
  const TextMaterial* GetMaterial() const { return material_; }
  void SetMaterial(const TextMaterial* material) { material_ = material; }

  float FontSize() const { return size_; }
  void SetFontSize(float size) { Change(size_, size); }
  // 1 is the usual spacing.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
  void SetAlign(TextAlign align) { Change(align_, align); }

  // With best fit, a text takes the largest size up to the maximum at which it fits its box.
  bool BestFit() const { return bestFit_; }
  // The font size, unless it was set apart.
  float BestFitMaxSize() const { return maxSize_ > 0 ? maxSize_ : size_; }
  void SetBestFitMaxSize(float size) { Change(maxSize_, size); }

  // True when a character is in no installed font.
  bool LacksGlyph() const;

 protected:
  TextBody();
  virtual ~TextBody();

  // Defined in TextBodyFields.h.
  template <class T>
  static void DescribeText(TypeBuilder<T>& type);

  // Up to date with the fields.
  TextLayout& Layout() const;
  // The room that the text needs may have changed.
  virtual void OnTextChanged() {}

  TextAlign align_ = TextAlign::Left;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    OnTextChanged();
  }

  std::string text_;
  const Font* font_ = nullptr;
  const TextMaterial* material_ = nullptr;
  float size_;
  float minSize_ = 16;
  float maxSize_ = 0;
  float lineSpacing_ = 1;
  TextVerticalAlign verticalAlign_ = TextVerticalAlign::Middle;
  bool bestFit_ = true;
  bool wrap_ = true;
  bool ellipsis_ = false;
  mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace engine
