#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCards();
void RegisterClubScreens();
void RegisterCutscenes();
void RegisterHud();
void RegisterRewards();
void RegisterShop();

void RegisterScreens() {
  RegisterCards();
  RegisterClubScreens();
  RegisterCutscenes();
  RegisterHud();
  RegisterRewards();
  RegisterShop();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
