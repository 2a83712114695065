/*
 * Lets the player try colours from swatches or a free picker, reporting each choice to the caller
 * at once and the final yes or no when the dialog closes. Ask opens the dialog and then passes the
 * callbacks to Init. While enabled, it borrows the node in overColorPickUI as its own child, and
 * must return it before being disabled or destroyed.
 */
#include "screens/cards/ModalColorPicker.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/ColorPicker.h"
#include "people/looks/ColorModel.h"
#include "ui/menu/MenuManager.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor {

void ModalColorPicker::Describe(TypeBuilder<ModalColorPicker>& type) {
  using T = ModalColorPicker;
  type.Base<MenuWithTween>();
  type.Fields<&T::colorImg, &T::colorSelectTab, &T::pickerObject, &T::colorPicker>();
  type.Methods<&T::OnButtonSelect, &T::OnButtonColorPicker, &T::OnButtonConfirm, &T::OnButtonCancel>();
}

void ModalColorPicker::Ask(ChangeCallback onChange, ConfirmCallback onConfirm, Color color) {
  MenuManager::Instance->OpenObject<ModalColorPicker>("modalColorPicker")
      ->Init(std::move(onChange), std::move(onConfirm), color);
}

void ModalColorPicker::Init(ChangeCallback onChange, ConfirmCallback onConfirm, Color color) {
  callbackColorChange = std::move(onChange);
  callbackColorConfirm = std::move(onConfirm);
  currentColor = color;
  colorList = ColorModel::Instance->userFavotiteColor;
  // There must be at least as many favourite colours as swatches, or at() throws.
  for (size_t i = 0; i < colorImg.size(); ++i) colorImg[i]->color = colorList.at(i);
  colorSelectTab->Select(-1);
  pickerObject->SetActive(false);
}

void ModalColorPicker::OnEnabled() {
  colorPicker->onColorChanged.AddListener(this, &ModalColorPicker::OnColorPickerChange);
  if (!overColorPickUI || !overColorPickUI->IsActive()) return;
  isOverPickUIRecovery = false;
  // Parent and sibling index are noted before the move, so the node can return to the same place
  // in the drawing order.
  overColorPickUIParent = overColorPickUI->Parent();
  overColorPickUIParentIndex = overColorPickUI->SiblingIndex();
  overColorPickUI->SetParent(GetNode());
}

// The dialog is destroyed with all that lies under it.
void ModalColorPicker::Dead() {
  PutTurntableBack();
  MenuWithTween::Dead();
}

void ModalColorPicker::OnDisabled() {
  colorPicker->onColorChanged.RemoveListener(this, &ModalColorPicker::OnColorPickerChange);
  PutTurntableBack();
  overColorPickUI = nullptr;
}

void ModalColorPicker::PutTurntableBack() {
  // Both Dead and OnDisabled come here, and the flag lets only the first call after a lift do the
  // work. It starts out true, so nothing is returned if nothing was borrowed.
  if (std::exchange(isOverPickUIRecovery, true)) return;
  // If the node has since been moved out of the dialog, or its old parent is gone, it stays where
  // it is.
  if (!overColorPickUI || !overColorPickUI->IsInside(GetNode()) || !overColorPickUIParent) return;
  overColorPickUI->SetParent(overColorPickUIParent);
  overColorPickUI->SetSiblingIndex(overColorPickUIParentIndex);
}

void ModalColorPicker::OnButtonSelect(int num) {
  colorSelectTab->Select(num);
  currentColor = colorList.at(num);
  colorPicker->SetCurrentColor(currentColor);
  OnColorPickerChange(currentColor);
}

void ModalColorPicker::OnButtonColorPicker(bool isActive) {
  colorPicker->SetCurrentColor(currentColor);
  pickerObject->SetActive(isActive);
  colorSelectTab->Select(-1);
  // Opening the picker previews its colour straight away, without waiting for the first drag.
  if (isActive) OnColorPickerChange(colorPicker->CurrentColor());
}

void ModalColorPicker::OnColorPickerChange(Color c) {
  if (IsOpen()) callbackColorChange(c);
}

void ModalColorPicker::Answer(bool isConfirm) {
  // Once the dialog is closed, a second press is ignored, so the caller gets one answer.
  if (!IsOpen()) return;
  callbackColorConfirm(isConfirm);
  CloseMenu();
}

}  // namespace VellPackage::Tycoon::Adoptor
