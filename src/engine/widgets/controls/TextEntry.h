#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Label;
class Panel;
struct Keystroke;

// The overlay that stands for a phone's keyboard, made from the template Kit/text_entry. It takes the typed text and
// edits it at a caret as a desktop field does (the arrows, Home, End, Backspace and Delete; select all, after which
// what comes replaces the whole text), shows an input method's syllable in the making at the caret, ends with Enter or
// the back key, and then hides itself. Its opener reads the result and then destroys its node.
class TextEntry : public Component {
 public:
  enum class Status { Typing, Done, Cancelled };

  static void Describe(TypeBuilder<TextEntry>& type);
  // Cancels an entry that is still open. `maxLength` counts characters; 0 sets no limit.
  static Handle<TextEntry> Open(const std::string& text, int maxLength);
  static bool IsOpen();
  static void TakeFrameInput();

  Status GetStatus() const { return status_; }
  const std::string& Text() const { return text_; }
  void Confirm() { End(Status::Done); }
  void Cancel() { End(Status::Cancelled); }

 private:
  void Update() override;
  void Take(const Keystroke& key);
  void Insert(std::string_view typed);
  // Drops the whole text when it is selected; true when it was.
  bool ReplaceSelection();
  // Removes the character before the caret (-1) or after it (+1).
  void Erase(int side);
  void MoveCaret(int to);
  void End(Status status);
  void Show();

  Handle<Label> typed_;  // before the caret
  Handle<Label> rest_;   // after it
  Handle<Label> count_;
  Handle<Panel> caret_;
  Handle<Node> selected_;   // the whole text, selected
  Handle<Node> composing_;  // an input method's syllable in the making
  Status status_ = Status::Typing;
  std::string text_;
  std::string composition_;
  bool isAllSelected_ = false;
  int maxLength_ = 0;
  int caretAt_ = 0;  // characters before the caret
};

}  // namespace engine
