#pragma once

#include "ui/menu/MenuWithTween.h"

namespace VellPackage::Tycoon::Adoptor {

// The dialog that recolours a piece of clothing.
class ModalColorPicker : public MenuWithTween<ModalColorPicker> {
 public:
  // Is lifted above the dialog while that is open: the turntable of the newest card.
  static inline Handle<Node> overColorPickUI;
};

}  // namespace VellPackage::Tycoon::Adoptor
