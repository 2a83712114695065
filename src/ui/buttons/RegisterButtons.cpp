/*
 * Registers the concrete button components with the type system; OnButtonAction has no line of its
 * own, because it is abstract and no node could carry a bare one.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/buttons/FlagButton.h"
#include "ui/buttons/NamedButton.h"

namespace VellPackage {

void RegisterButtons() {
  Register<OnButtonAudio>();
  Register<OnButtonCloseMenu>();
  Register<OnButtonDebug>();
  Register<OnButtonFsmEvent>();
  Register<OnButtonFsmStateBack>();
  Register<OnButtonOpenUrl>();
  Register<OnButtonToNamed>();
  Register<OnButtonToggleMenu>();
  Register<NamedButton>();
  Register<NamedUI>();
  Register<FlagButton>();
}

}  // namespace VellPackage
