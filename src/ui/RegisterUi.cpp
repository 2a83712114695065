/*
 * Gathers the registration steps of the UI layer into one call.
 */
#include "ui/RegisterUi.h"

namespace VellPackage {

// These are declared here and not in a header, so a new one needs both a declaration and a call
// below.
void RegisterTabs();
void RegisterToast();
void RegisterLists();
void RegisterTouch();
void RegisterUiWidgets();
void RegisterMotion();
void RegisterRecolor();
void RegisterMenus();
void RegisterButtons();
void RegisterModals();
void RegisterTransitions();
void RegisterTutorial();

void RegisterUi() {
  RegisterMenus();
  RegisterButtons();
  RegisterModals();
  RegisterTransitions();
  RegisterTutorial();
  RegisterTabs();
  RegisterToast();
  RegisterLists();
  RegisterTouch();
  RegisterUiWidgets();
  RegisterMotion();
  RegisterRecolor();
}

}  // namespace VellPackage
