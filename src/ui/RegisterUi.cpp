#include "ui/RegisterUi.h"

namespace VellPackage {

void RegisterTabs();
void RegisterToast();
void RegisterLists();
void RegisterTouch();
void RegisterUiWidgets();
void RegisterMotion();
void RegisterRecolor();

void RegisterUi() {
  RegisterTabs();
  RegisterToast();
  RegisterLists();
  RegisterTouch();
  RegisterUiWidgets();
  RegisterMotion();
  RegisterRecolor();
}

}  // namespace VellPackage
