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
void RegisterMotion();
void RegisterRecolor();

void RegisterUi() {
  RegisterMotion();
  RegisterRecolor();
}

}  // namespace VellPackage
