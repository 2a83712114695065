/*
 * Runs a text entry from a node of its own. Open creates the node and Init the entry; Update then
 * polls the entry and passes its text to the callback until the status is no longer Typing.
 * Destroying the node takes the entry's node with it.
 */
#include "ui/touch/VellTouchKeyboard.h"

#include "engine/base/Strings.h"
#include "engine/widgets/controls/TextEntry.h"

namespace VellPackage {

void VellTouchKeyboard::Open(Callback callback, const std::string& defaultText, int maxLength) {
  Node::Create("keyboard")->AddComponent<VellTouchKeyboard>()->Init(std::move(callback), defaultText, maxLength);
}

bool VellTouchKeyboard::IsOpen() { return TextEntry::IsOpen(); }

void VellTouchKeyboard::Init(Callback callback, const std::string& defaultText, int maxLength) {
  _callback = std::move(callback);
  maxStringLength = maxLength;
  // A second Init replaces the entry; the earlier one would otherwise stay open with nothing
  // reading it.
  if (keyboard) keyboard->GetNode()->Destroy();
  keyboard = TextEntry::Open(defaultText, maxLength);
}

std::string VellTouchKeyboard::GetSizedLength(const std::string& str) const {
  return std::string(FirstCodePoints(str, maxStringLength));
}

void VellTouchKeyboard::Update() {
  using enum TextEntry::Status;
  if (!keyboard) return;
  const TextEntry::Status status = keyboard->GetStatus();
  if (status != Typing) GetNode()->Destroy();
  if (status != Cancelled && _callback) _callback(status == Done, GetSizedLength(keyboard->Text()));
}

void VellTouchKeyboard::OnDestroyed() {
  if (keyboard) keyboard->GetNode()->Destroy();
}

}  // namespace VellPackage
