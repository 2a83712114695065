/*
 * Edits one line of text from keystrokes and shows it in labels on both sides of a caret. Each
 * frame's keys go to the newest entry through Take, which changes text, caret, selection or
 * composition and ends in Show. Caret and limit count code points, so edits decode the UTF-8 text,
 * change it and encode it again. For Enter to be kept from the default button, TakeFrameInput has
 * to run before Button::TakeFrameInput in a frame.
 */
#include "engine/widgets/controls/TextEntry.h"

#include <algorithm>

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
  type.Fields<&T::typed_, &T::rest_, &T::count_, &T::caret_, &T::selected_, &T::composing_>();
  type.Methods<&T::Confirm, &T::Cancel>();
}

Handle<TextEntry> TextEntry::Open(const std::string& text, int maxLength) {
  if (IsOpen()) newest->Cancel();
  newest = Instantiate(Templates::Get("Kit/text_entry"))->GetComponent<TextEntry>();
  // The limit is set before the text goes in, so the opening text is cut to it as well.
  newest->maxLength_ = maxLength;
  newest->Insert(text);
  return newest;
}

bool TextEntry::IsOpen() { return newest && newest->status_ == Status::Typing; }

void TextEntry::TakeFrameInput() {
  for (const Keystroke& key : Input::Keystrokes()) {
    // Asked again for each key, because Enter closes the entry and the keys after it are then
    // dropped.
    if (!IsOpen()) return;
    // The Enter that ends typing presses no button of what lies below.
    if (key.kind == Keystroke::Kind::Enter) Input::ConsumeEnter();
    newest->Take(key);
  }
  if (IsOpen() && Input::ConsumeBack()) newest->Cancel();
}

void TextEntry::Update() {
  constexpr float kBlinkSeconds = 1;
  // Real time drives the blink: half a second shown, half a second hidden.
  caret_->SetAlpha(Repeat(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

// A syllable still in the making when an editing key or Enter comes is taken as it stands, as a desktop field does.
void TextEntry::Take(const Keystroke& key) {
  using enum Keystroke::Kind;
  if (key.kind != Compose && key.kind != Text && !composition_.empty()) Insert(std::exchange(composition_, {}));
  switch (key.kind) {
    // The finished text takes the place of the syllable in the making, which must go first or it
    // would show twice.
    case Text: composition_.clear(); return Insert(key.text);
    case Compose:
      // An empty syllable means there is nothing to put in, so a selection survives it.
      if (!key.text.empty()) ReplaceSelection();
      composition_ = key.text;
      return Show();
    case Backspace:
    case Delete:
      // With everything selected, either key clears the text and removes no further character.
      if (ReplaceSelection()) return Show();
      return Erase(key.kind == Backspace ? -1 : +1);
    case Left: isAllSelected_ = false; return MoveCaret(caretAt_ - 1);
    case Right: isAllSelected_ = false; return MoveCaret(caretAt_ + 1);
    case Home: isAllSelected_ = false; return MoveCaret(0);
    case End: isAllSelected_ = false; return MoveCaret(CodePointCount(text_));
    // The caret goes to the end, so Left after this lands before the last character.
    case SelectAll: isAllSelected_ = !text_.empty(); return MoveCaret(CodePointCount(text_));
    case Enter: isAllSelected_ = false; return Confirm();
  }
}

bool TextEntry::ReplaceSelection() {
  if (!std::exchange(isAllSelected_, false)) return false;
  text_.clear();
  // The caret must go back with the text, or the next insert would be out of range. Showing the
  // result is left to the caller.
  caretAt_ = 0;
  return true;
}

// What does not fit under the limit is left out, as a field of the desktop does.
void TextEntry::Insert(std::string_view typed) {
  ReplaceSelection();
  std::u32string codePoints = DecodeUtf8(typed);
  std::erase_if(codePoints, IsControlCharacter);
  std::u32string text = DecodeUtf8(text_);
  // With a limit of 10 and 8 characters present, "abcd" goes in as "ab". Text already over the
  // limit leaves a room of 0, not a negative one.
  const ptrdiff_t room =
      maxLength_ > 0 ? std::max<ptrdiff_t>(0, maxLength_ - std::ssize(text)) : std::ssize(codePoints);
  codePoints.resize(std::min(std::ssize(codePoints), room));
  text.insert(caretAt_, codePoints);
  text_ = EncodeUtf8(text);
  caretAt_ += static_cast<int>(codePoints.size());
  Show();
}

void TextEntry::Erase(int side) {
  std::u32string text = DecodeUtf8(text_);
  const int at = side < 0 ? caretAt_ - 1 : caretAt_;
  // Covers Backspace at the start, where `at` is -1, and Delete at the end, where it equals the
  // length.
  if (at < 0 || at >= std::ssize(text)) return;
  text.erase(at, 1);
  text_ = EncodeUtf8(text);
  caretAt_ = at;
  Show();
}

void TextEntry::MoveCaret(int to) {
  caretAt_ = std::clamp(to, 0, static_cast<int>(CodePointCount(text_)));
  Show();
}

void TextEntry::End(Status status) {
  // The first ending counts; a later Cancel does not turn Done into Cancelled.
  if (status_ != Status::Typing) return;
  status_ = status;
  SetActive(false);
}

// Spaces are shown as spaces that do not break, which keep their width at the end of a label, next to the caret.
void TextEntry::Show() {
  constexpr char32_t kNoBreakSpace = 0xA0;
  std::u32string text = DecodeUtf8(text_);
  std::ranges::replace(text, U' ', kNoBreakSpace);
  // A selected text is shown by its own label, so the two beside the caret are left empty. The
  // replaced spaces live in this copy, and text_ keeps the ordinary ones.
  const std::u32string_view shown = isAllSelected_ ? std::u32string_view() : std::u32string_view(text);
  typed_->SetText(EncodeUtf8(shown.substr(0, std::min<size_t>(caretAt_, shown.size()))));
  // Without the limit substr would throw while all is selected, as the caret then lies beyond the
  // empty view.
  rest_->SetText(EncodeUtf8(shown.substr(std::min<size_t>(caretAt_, shown.size()))));
  selected_->SetActive(isAllSelected_);
  selected_->GetComponentInChildren<Label>(true)->SetText(isAllSelected_ ? EncodeUtf8(text) : "");
  composing_->SetActive(!composition_.empty());
  composing_->GetComponentInChildren<Label>(true)->SetText(composition_);
  count_->SetText(maxLength_ > 0 ? Format("{0} / {1}", CodePointCount(text_), maxLength_) : "");
}

}  // namespace engine
