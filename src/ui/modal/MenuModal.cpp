/*
 * Opens a modal by name, stores its callbacks and connects the buttons it has. Every button and
 * the back key end in Answer, which runs the matching callback and then closes the menu.
 */
#include "ui/modal/MenuModal.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/controls/Button.h"

namespace VellPackage {

void ModalDialog::Describe(TypeBuilder<ModalDialog>& type) {
  using T = ModalDialog;
  type.Base<TweenedMenu>();
  type.OptionalFields<&T::yesButton, &T::noButton, &T::subButton>();
  type.Methods<&T::OnBackEvent>();
}

void ModalDialog::Init(const ModalContents& modalContents) {
  _yesCallback = modalContents.yesCallback;
  _noCallback = modalContents.noCallback;
  _subCallback = modalContents.subCallback;
  if (yesButton) yesButton->onClick.AddListener(this, &ModalDialog::AnswerYes);
  if (noButton) noButton->onClick.AddListener(this, &ModalDialog::AnswerNo);
  if (subButton) subButton->onClick.AddListener(this, &ModalDialog::AnswerSub);
}

void ModalDialog::OnBackEvent() { AnswerNo(); }

// The callback is taken by value, so it outlives a call to Init made from within it.
void ModalDialog::Answer(Action callback) {
  if (!IsOpen()) return;
  if (callback) Guarded(Name(), callback);
  CloseMenu();
}

Handle<ModalDialog> OpenModal(const std::string& objectName, const ModalContents& contents) {
  if (!MenuManager::Instance) return nullptr;
  const Handle<ModalDialog> modal = MenuManager::Instance->OpenObject<ModalDialog>(objectName);
  // Init is virtual, so a derived modal also fills in its own parts here.
  if (modal) modal->Init(contents);
  return modal;
}

}  // namespace VellPackage
