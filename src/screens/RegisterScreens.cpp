#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterAtBatScreens();
void RegisterCards();
void RegisterCrowdScreens();
void RegisterClubScreens();
void RegisterCutscenes();
void RegisterBroadcastScreens();
void RegisterComparison();
void RegisterMatchDay();
void RegisterResults();
void RegisterSeason();
void RegisterBuilding();
void RegisterHud();
void RegisterRewards();
void RegisterShop();

void RegisterScreens() {
  RegisterCards();
  RegisterAtBatScreens();
  RegisterCrowdScreens();
  RegisterClubScreens();
  RegisterCutscenes();
  RegisterBroadcastScreens();
  RegisterComparison();
  RegisterMatchDay();
  RegisterResults();
  RegisterSeason();
  RegisterBuilding();
  RegisterHud();
  RegisterRewards();
  RegisterShop();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
