#pragma once

#include "core/Prelude.h"
#include "engine/widgets/controls/Button.h"

namespace VellPackage::Tycoon {

// A button that ignores taps while an event's notice is about to open. It fires even when it is not interactable, so
// it does not suit a button that code disables.
class TickSafeButton : public Button {
 public:
  static void Describe(TypeBuilder<TickSafeButton>& type);

  bool ConditionCheck() const;
  void OnPointerClick(const PointerEvent& event) override;

  bool disableSafeCheck = false;
  // Also ignores taps while a tutorial runs.
  bool disableOnTutorialState = false;
};

}  // namespace VellPackage::Tycoon
