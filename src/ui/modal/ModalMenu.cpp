/*
 * Puts the contents of a modal on screen: texts, captions and an optional picture. Each Init calls
 * its base first, so the answers are connected before the texts are set, and the icon comes last.
 */
#include "ui/modal/ModalMenu.h"

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"

namespace VellPackage::Tycoon {
namespace {

void ShowAnswer(Handle<Button> button, Handle<Label> label, const std::string& caption) {
  if (label) label->SetText(caption);
  // Set both ways, so a button hidden by an earlier Init returns once it has a caption.
  if (button) button->SetActive(!caption.empty());
}

}  // namespace

void TextModal::Describe(TypeBuilder<TextModal>& type) {
  using T = TextModal;
  type.Base<ModalDialog>();
  type.OptionalFields<&T::titleText, &T::messageText, &T::yesText, &T::noText, &T::subText>();
}

void TextModal::Init(const ModalContents& modalContents) {
  ModalDialog::Init(modalContents);
  if (titleText) titleText->SetText(modalContents.title);
  if (messageText) messageText->SetText(modalContents.message);
  ShowAnswer(yesButton, yesText, modalContents.yesCaption);
  ShowAnswer(noButton, noText, modalContents.noCaption);
  ShowAnswer(subButton, subText, modalContents.subCaption);
}

void ModalIconMenu::Describe(TypeBuilder<ModalIconMenu>& type) {
  type.Base<TextModal>();
  type.OptionalFields<&ModalIconMenu::icon>();
}

void ModalIconMenu::Init(const ModalContents& modalContents) {
  TextModal::Init(modalContents);
  if (!icon) return;
  const std::any& picture = modalContents.contents;
  // The cast needs exactly `const Sprite*`; a plain `Sprite*` throws std::bad_any_cast. Empty
  // contents clear the picture.
  icon->SetSprite(picture.has_value() ? std::any_cast<const Sprite*>(picture) : nullptr);
  if (!icon->keepAspect) icon->SetNativeSize();
}

}  // namespace VellPackage::Tycoon
