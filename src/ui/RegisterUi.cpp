#include "ui/RegisterUi.h"

namespace VellPackage {

void RegisterTabs();
void RegisterToast();
void RegisterLists();
void RegisterTouch();
void RegisterUiWidgets();

void RegisterUi() {
  RegisterTabs();
  RegisterToast();
  RegisterLists();
  RegisterTouch();
  RegisterUiWidgets();
}

}  // namespace VellPackage
