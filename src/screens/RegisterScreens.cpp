#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCards();
void RegisterCutscenes();
void RegisterHud();
void RegisterShop();

void RegisterScreens() {
  RegisterCards();
  RegisterCutscenes();
  RegisterHud();
  RegisterShop();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
