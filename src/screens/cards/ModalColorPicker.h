#pragma once

#include "ui/menu/tweens/MenuWithTween.h"

namespace engine {
class ColorPicker;
class Image;
}  // namespace engine

namespace VellPackage {
class Tab;
}  // namespace VellPackage

namespace VellPackage::Tycoon::Adoptor {

// The dialog that recolours a piece of clothing or a hair style, from swatches or a free picker.
class ModalColorPicker : public MenuWithTween<ModalColorPicker>, public IMenuManagerEventHandler {
 public:
  using ChangeCallback = std::function<void(Color)>;
  using ConfirmCallback = std::function<void(bool isConfirm)>;

  // Is lifted above the dialog while that is open: the turntable of the newest card.
  static inline Handle<Node> overColorPickUI;

  static void Describe(TypeBuilder<ModalColorPicker>& type);
  // Opens the named template and initialises it.
  static void Ask(ChangeCallback onChange, ConfirmCallback onConfirm, Color color);

  void Init(ChangeCallback onChange, ConfirmCallback onConfirm, Color color);
  void Dead() override;
  void OnButtonSelect(int num);
  void OnButtonColorPicker(bool isActive);
  void OnColorPickerChange(Color c);
  void OnButtonConfirm() { Answer(true); }
  void OnButtonCancel() { Answer(false); }
  void OnBackEvent() override { OnButtonCancel(); }

  std::vector<Handle<Image>> colorImg;
  Handle<Tab> colorSelectTab;
  Handle<Node> pickerObject;
  Handle<ColorPicker> colorPicker;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Answer(bool isConfirm);
  void PutTurntableBack();

  Handle<Node> overColorPickUIParent;
  int overColorPickUIParentIndex = 0;
  bool isOverPickUIRecovery = true;
  ChangeCallback callbackColorChange;
  ConfirmCallback callbackColorConfirm;
  std::vector<Color> colorList;
  Color currentColor;
};

}  // namespace VellPackage::Tycoon::Adoptor
