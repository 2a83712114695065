/*
 * Passes a text without a picture to the scene's toaster; a refusal is first localised and plays
 * the sound "warn".
 */
#include "ui/toast/Toast.h"

#include "core/local/Localization.h"
#include "ui/toast/ToasterMessage.h"

namespace VellPackage {

void Toast(const std::string& text, const std::string& soundName) {
  if (ToasterMessage::Instance) ToasterMessage::Instance->PopMessage(text, nullptr, soundName);
}

void ToastRefusal(const std::string& key) { Toast(Localization::Get(key), "warn"); }

}  // namespace VellPackage
