#pragma once

#include "ui/modal/MenuModal.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace VellPackage::Tycoon {

// A modal that shows the texts of its contents, and the buttons that have a caption.
class TextModal : public ModalDialog {
 public:
  static void Describe(TypeBuilder<TextModal>& type);

  void Init(const ModalContents& modalContents) override;

  Handle<Label> titleText, messageText, yesText, noText, subText;
};

// "modal" and "modalSimple".
class ModalMenu : public MenuOf<ModalMenu, TextModal> {};

// "modalIcon": the same with a picture.
class ModalIconMenu : public MenuOf<ModalIconMenu, TextModal> {
 public:
  static void Describe(TypeBuilder<ModalIconMenu>& type);

  void Init(const ModalContents& modalContents) override;

  Handle<Image> icon;
};

}  // namespace VellPackage::Tycoon
