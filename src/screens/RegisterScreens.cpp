#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCards();
void RegisterClubScreens();
void RegisterCutscenes();
void RegisterHud();
void RegisterShop();

void RegisterScreens() {
  RegisterCards();
  RegisterClubScreens();
  RegisterCutscenes();
  RegisterHud();
  RegisterShop();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
