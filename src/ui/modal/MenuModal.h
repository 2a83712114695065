#pragma once

#include <any>

#include "ui/menu/MenuManager.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage {

// What a modal says, already localised, and what its answers do. Every member may be left out.
struct ModalContents {
  std::any contents = {};  // For the concrete modal; the icon modal takes a `const Sprite*`.
  std::string title = {};
  std::string message = {};
  // A button without a caption is hidden.
  std::string yesCaption = {};
  std::string noCaption = {};
  std::string subCaption = {};
  Action yesCallback = {};
  Action noCallback = {};  // Also for the back key.
  Action subCallback = {};
};

// A question with up to three buttons. Each runs its callback and closes the modal, and only one answer counts.
class ModalDialog : public TweenedMenu, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<ModalDialog>& type);

  virtual void Init(const ModalContents& modalContents);
  void OnBackEvent() override;

  Handle<Button> yesButton, noButton, subButton;

 protected:
  ModalDialog() = default;

  Action _yesCallback, _noCallback, _subCallback;

 private:
  void AnswerYes() { Answer(_yesCallback); }
  void AnswerNo() { Answer(_noCallback); }
  void AnswerSub() { Answer(_subCallback); }
  void Answer(Action callback);
};

template <class T>
class MenuModal : public MenuOf<T, ModalDialog> {};

// Opens a modal of the object dictionary and fills it; in a scene without menus nothing happens:
//
//   OpenModal("modalSimple", {.title = title, .message = text, .yesCaption = Localization::Get("ok")});
Handle<ModalDialog> OpenModal(const std::string& objectName, const ModalContents& contents);

}  // namespace VellPackage
