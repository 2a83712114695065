#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class TextEntry;
}  // namespace engine

namespace VellPackage {

// Asks the player for a line of text.
class VellTouchKeyboard : public Component {
 public:
  // Called every frame with the text so far, and once with `done` when it is confirmed; a cancelled entry just ends.
  using Callback = std::function<void(bool done, const std::string& text)>;

  // The callback can outlive its screen: wrap it in Owned or Bind.
  static void Open(Callback callback, const std::string& defaultText, int maxLength);
  static bool IsOpen();

  void Init(Callback callback, const std::string& defaultText, int maxLength);
  std::string GetSizedLength(const std::string& str) const;

  int maxStringLength = 0;
  std::string keyString;

 protected:
  void OnDestroyed() override;

 private:
  void Update() override;

  Callback _callback;
  Handle<TextEntry> keyboard;
};

}  // namespace VellPackage
