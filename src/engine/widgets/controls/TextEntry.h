#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Label;
class Panel;

// The overlay that stands for a phone's keyboard, made from the template Kit/text_entry. It takes the typed text, Enter
// and the back key, and hides itself when it ends. Its opener reads the result and then destroys its node.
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
  void Append(std::string_view typed);
  void EraseLast();
  void End(Status status);
  void Show();

  Handle<Label> typed_;
  Handle<Label> count_;
  Handle<Panel> caret_;
  Status status_ = Status::Typing;
  std::string text_;
  int maxLength_ = 0;
};

}  // namespace engine
