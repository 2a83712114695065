#include "engine/widgets/controls/TextEntry.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {

Handle<TextEntry> newest;

bool IsControlCharacter(char32_t codePoint) { return codePoint < U' ' || codePoint == 0x7F; }

}  // namespace

void TextEntry::Describe(TypeBuilder<TextEntry>& type) {
  using T = TextEntry;
  type.Base<Component>();
  type.Fields<&T::typed_, &T::count_, &T::caret_>();
  type.Methods<&T::Confirm, &T::Cancel>();
}

Handle<TextEntry> TextEntry::Open(const std::string& text, int maxLength) {
  if (IsOpen()) newest->Cancel();
  newest = Instantiate(Templates::Get("Kit/text_entry"))->GetComponent<TextEntry>();
  newest->maxLength_ = maxLength;
  newest->Append(text);
  return newest;
}

bool TextEntry::IsOpen() { return newest && newest->status_ == Status::Typing; }

void TextEntry::TakeFrameInput() {
  for (const Keystroke& key : Input::Keystrokes()) {
    if (!IsOpen()) return;
    switch (key.kind) {
      case Keystroke::Kind::Text: newest->Append(key.text); break;
      case Keystroke::Kind::Backspace: newest->EraseLast(); break;
      case Keystroke::Kind::Enter: newest->Confirm(); break;
    }
  }
  if (IsOpen() && Input::ConsumeBack()) newest->Cancel();
}

void TextEntry::Update() {
  constexpr float kBlinkSeconds = 1;
  caret_->SetAlpha(Repeat(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

void TextEntry::Append(std::string_view typed) {
  std::u32string codePoints = DecodeUtf8(typed);
  std::erase_if(codePoints, IsControlCharacter);
  text_ += EncodeUtf8(codePoints);
  if (maxLength_ > 0) text_ = FirstCodePoints(text_, maxLength_);
  Show();
}

void TextEntry::EraseLast() {
  if (!text_.empty()) text_ = FirstCodePoints(text_, CodePointCount(text_) - 1);
  Show();
}

void TextEntry::End(Status status) {
  if (status_ != Status::Typing) return;
  status_ = status;
  SetActive(false);
}

void TextEntry::Show() {
  typed_->SetText(text_);
  count_->SetText(maxLength_ > 0 ? Format("{0} / {1}", CodePointCount(text_), maxLength_) : "");
}

}  // namespace engine
